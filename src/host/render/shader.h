#pragma once

#include <string>
#include <string_view>

namespace host {

/// A GL program that draws in clip space, with a texture coordinate `vUv` and a colour `vColor` at each corner.
class Shader {
public:
    enum Attribute : unsigned { Position, Uv, Color };

    /// The fragment source needs no precision statement. One that does not compile is a `FatalError`.
    explicit Shader(std::string_view fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const;
    /// -1, which GL ignores, for a uniform that the program does not use.
    int Locate(const char* uniform) const;

private:
    void Attach(unsigned stage, const std::string& source) const;

    unsigned _Program;
};

}  // namespace host
