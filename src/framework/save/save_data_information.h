#pragma once

#include "framework/bytes.h"

namespace QX_Framework {

/// A record that can be stored. It keeps its own encrypted form, which the store writes unchanged.
class SaveDataInfomation {
public:
    virtual ~SaveDataInfomation() = default;

    /// Takes the defaults and rebuilds the encrypted form.
    virtual void Reset() = 0;
    /// Rebuilds the encrypted form from the fields.
    virtual void Mapping() = 0;

    const Bytes& GetByteData() const { return _Savedata; }

protected:
    Bytes _Savedata;
};

/// The kind of record that the key-value store accepts.
class AndroidSaveDataInfomation : public SaveDataInfomation {
public:
    void Reset() override {}
    void Mapping() override {}
};

/// Marks the records that the reusable layers pass on without knowing their content.
struct ConfigSaveDataBase {
    bool operator==(const ConfigSaveDataBase&) const = default;
};

}  // namespace QX_Framework
