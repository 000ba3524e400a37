#pragma once

#include <limits>

#include "engine/scene/node.h"

namespace QX_Framework {

/// A simple menu: its owner pushes at most one input, calls `Calc` once a frame and then polls the results.
class GUIMenuBase : public engine::Tracked {
public:
    static constexpr int ID_Back = std::numeric_limits<int>::max();
    static constexpr int ID_Initialize = ID_Back - 1;

    virtual ~GUIMenuBase() = default;

    virtual void Init() {}
    virtual void Term() = 0;
    virtual void Calc() = 0;
    /// Makes no sound.
    virtual void SetCursor(int cursor) = 0;
    /// What was confirmed in the last `Calc`, or -1.
    virtual int GetFixID() const = 0;
    /// What is under the cursor, or -1.
    virtual int GetSelectID() const = 0;

    void OpenMenu() { SetOpen(true); }
    void CloseMenu() { SetOpen(false); }
    bool IsOpen() const { return _IsOpen; }
    engine::Node* RootObject() const { return _RootObject.Get(); }

protected:
    engine::Handle<engine::Node> _RootObject;

private:
    void SetOpen(bool open) {
        _IsOpen = open;
        if (_RootObject) _RootObject->SetActive(open);
    }

    bool _IsOpen = false;
};

}  // namespace QX_Framework
