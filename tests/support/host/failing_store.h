#pragma once

#include <map>

#include "engine/host/key_value_store.h"

namespace test {

/// A real store whose flushes can be made to fail, as on a full disk.
class FailingStore : public engine::KeyValueStore {
public:
    explicit FailingStore(engine::KeyValueStore& real) : _Real(real) {}

    /// Every flush from now on fails, after that many more that succeed.
    void Fail(int after = 0) { _FlushesLeft = after; }
    void Recover() { _FlushesLeft.reset(); }

    bool Has(std::string_view key) const override { return Get(key).has_value(); }
    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string value) override { _Changes[std::string(key)] = std::move(value); }
    void Remove(std::string_view key) override { _Changes[std::string(key)] = std::nullopt; }
    bool Flush() override;

private:
    engine::KeyValueStore& _Real;
    std::map<std::string, std::optional<std::string>, std::less<>> _Changes;
    std::optional<int> _FlushesLeft;
};

}  // namespace test
