#pragma once

namespace platform {

// A component that makes its object catch the pointer: hit testing asks every component of an object and
// never needs to know its type. The topmost object that catches a press takes it, so a dialog's panel
// blocks what lies below it.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    virtual bool CatchesPointer() const = 0;
};

} // namespace platform
