#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Persistent texts by key. Changes read back at once and reach storage with the next `Flush`.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual bool Has(std::string_view key) const = 0;
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string value) = 0;
    virtual void Remove(std::string_view key) = 0;

    /// Writes all changes since the last flush, durably, or none of them. After a failure the changes are dropped and
    /// the store reads as it did before them.
    [[nodiscard]] virtual bool Flush() = 0;
};

}  // namespace engine
