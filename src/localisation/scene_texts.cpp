/*
 * Builds the scenes' text table at compile time and serves its rows by id.
 */
#include "localisation/scene_texts.h"

#include "localisation/localize_manager_base.h"
#include "localisation/table_file.h"

namespace QX_Application {
namespace {

using enum SceneText;

constexpr auto Table = QX_Framework::MakeTextTable({
#include "localisation/scene_texts.inc"
});

}  // namespace

// The icon numbers are shifted on each call, so callers own the string they get.
std::string GetSceneText(SceneText id) {
    return QX_Framework::Localize(Table.at(static_cast<std::size_t>(id)));
}

}  // namespace QX_Application
