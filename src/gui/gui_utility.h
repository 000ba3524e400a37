/*
 * Picks the landscape or the portrait one of two templates of the same type and returns it by
 * value, so either argument may be a temporary.
 */
#pragma once

#include "framework/screen_wrapper.h"

namespace QX_Framework {

struct GuiUtility {
    template <class Template>
    static Template GetTemplateForCurrentScreenOrientation(DisplayDirection direction,
                                                           const Template& landscapeTemplate,
                                                           const Template& portraitTemplate) {
        return IsLandscape(direction) ? landscapeTemplate : portraitTemplate;
    }
};

}  // namespace QX_Framework
