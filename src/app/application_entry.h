#pragma once

#include "app/application_entry_base.h"
#include "scenes/entry.h"

namespace QX_Application {

/// This game's entry object: its parameters for the framework, and the stored settings that apply from the start.
class ApplicationEntry : public ApplicationEntryBase {
public:
    static constexpr std::string_view PlayerInfoClassName = "PlayerInfomation";
    static constexpr std::string_view SaveDataClassName = "SavedataInfomation";
    static constexpr std::string_view NetworkInfomationClassName = "NetworkInfomation";
    static constexpr std::string_view LocalizeManagerClassName = "LocalizeManager";

    /// Empty until the first scene has been loaded.
    static engine::Handle<ApplicationEntry> Instance();
    /// The classes that are created by name.
    static ClassRegistry& Assembly();

    explicit ApplicationEntry(scenes::EntryParts parts);

protected:
    InitParam GetInitParam() override;
    void InitFrameworkBefore() override;
    void InitFrameworkAfter(FrameworkRoot& frameworkRoot) override;

private:
    scenes::EntryParts _Parts;
};

}  // namespace QX_Application
