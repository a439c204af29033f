#pragma once

namespace platform {

// A component that places objects from their current content before picking and drawing. The engine
// runs every active one in LayoutOrder, tree order within one order: grids place their cells (order 0)
// before scroll views move their content to where it now stands (order 1).
class LayoutElement {
public:
    virtual ~LayoutElement() = default;
    virtual void ApplyLayout() = 0;
    virtual int LayoutOrder() const { return 0; }
};

} // namespace platform
