#include "flow/application_entry_creator.h"

#include "engine/base/fatal_error.h"
#include "engine/base/run_local.h"
#include "engine/scene/resources.h"

namespace QX_Framework {

ApplicationEntryCreater& ApplicationEntryCreater::Instance() {
    return engine::RunLocal<ApplicationEntryCreater>();
}

EntryObject& ApplicationEntryCreater::Initialize(FlowID startFlowID) {
    if (_ApplicationEntry) return *_ApplicationEntry;

    auto build = engine::LoadResource<EntryObject>(VariationTemplateName);
    if (!build) build = engine::LoadResource<EntryObject>(TemplateName);
    if (!build) throw engine::FatalError("This build lacks the application's entry object.");
    _ApplicationEntry = build(engine::GetPersistentRoot());
    _ApplicationEntry->Initialize(startFlowID);
    return *_ApplicationEntry;
}

}  // namespace QX_Framework
