#pragma once

#include <string_view>

namespace QX_Framework {

/// For which rights holder the application was built. Some scenes and layouts differ between them.
class AppVariation {
public:
    enum class CopyrightType { KORV, Pellwick };

    static void Instantate(CopyrightType copyright) { Instance()._Copyright = copyright; }
    static AppVariation& Instance();
    void Terminate() { *this = {}; }

    CopyrightType Copyright() const { return _Copyright; }
    /// What is appended to the names of the scenes that vary.
    static std::string_view GetCopyrightCode(CopyrightType copyright);

private:
    CopyrightType _Copyright = CopyrightType::KORV;
};

}  // namespace QX_Framework
