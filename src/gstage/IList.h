#pragma once
// An element of an intrusive update list: its links, the flag that takes it
// out at the list's next walk, its per-walk update and the reset of its links.

namespace morvi::gstage {

class IList {
public:
    virtual ~IList() = default;

    virtual IList* _next() const = 0;
    virtual void _next(IList* value) = 0;
    virtual IList* _prev() const = 0;
    virtual void _prev(IList* value) = 0;
    virtual bool _systemRemoveFromUpdate() const = 0;
    virtual void _systemRemoveFromUpdate(bool value) = 0;
    virtual void _update() = 0;
    virtual void _disposeReferencies() = 0;
};

}  // namespace morvi::gstage
