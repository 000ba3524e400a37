#include "framework/app_variation.h"

#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace QX_Framework {

AppVariation& AppVariation::Instance() {
    return engine::RunLocal<AppVariation>();
}

std::string_view AppVariation::GetCopyrightCode(CopyrightType copyright) {
    switch (copyright) {
    case CopyrightType::KORV:
        return "Korv";
    case CopyrightType::Pellwick:
        return "";
    }
    engine::LogError("AppVariation::NonSupport Copyright");
    return "";
}

}  // namespace QX_Framework
