#pragma once
// Keyboard play: a focus that arrows move over a grid of cells (or from button to button), Tab moves
// through the buttons in reading order, and Enter or Space clicks through the pointer path. The focus
// is drawn only once a key has been used, and hidden again by the pointer. While the immediate-mode GUI
// draws buttons (a dialog of its own over the scene), they have the keys.

#include "platform/engine/Components.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/Input.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform {

class Engine;

// A component that has the keys while it holds them (an open drop-down list): the arrows, Tab, Enter and
// Space go to it, and the focus stays on its object even where the component covers it.
class KeyHolder {
public:
    virtual ~KeyHolder() = default;
    virtual bool HoldsKeys() const = 0;
    virtual void HandleKey(Key key) = 0;
};

// Makes the object a grid of cells for the arrow keys (a game board): the focus moves cell by cell,
// starts at row 0, column 0 and stops at the edges, and Enter clicks the cell where it stands (an empty
// cell takes nothing). Its buttons are no Tab stops.
class FocusGrid : public ComponentBase<FocusGrid> {
public:
    int rows = 0;
    int columns = 0;
    std::function<Rect(int row, int column)> cellRect; // canvas units
};

class KeyboardFocus {
public:
    explicit KeyboardFocus(Engine& engine) : engine_(engine) {}

    void Handle(Key key);
    // The pointer was used: the focus stays where it is but is no longer drawn.
    void PointerUsed() {
        shown_ = false;
        SyncGuiRing();
    }
    bool Shown() const { return shown_; }
    // Draws the focus where it stands (on a board, its first cell) before any key, so that a player
    // can see that the keyboard plays; the pointer hides it again.
    void Show() {
        shown_ = true;
        SyncGuiRing();
    }
    // What the focus stands on in the scene, in canvas units, while it can be reached; nullopt when there
    // is nothing (or the GUI's buttons have the keys).
    std::optional<Rect> FocusRect();
    // The GUI button (its place in the last pass's drawing order) that has the focus.
    std::optional<size_t> GuiButton() const { return guiButton_; }
    // Width of the focus ring in pixels.
    float RingUnit();
    // The button Enter would click now (the focused button, the one a click on the focused cell reaches,
    // or the dialog's default button); null for none.
    SceneObject* Target();
    // Tab stops in reading order: active, interactable buttons, in view and not covered.
    std::vector<SceneObject*> TabStops();
    // Once a frame, before its keys: lets go of a focused button that is out of reach.
    void Refresh();
    void Clear();

private:
    struct CellFocus {
        ObjectHandle grid;
        int row = 0, column = 0;
    };
    FocusGrid* Grid();
    FocusGrid* FirstReachableGrid();
    bool Reachable(const SceneObject& button);
    bool ObjectInReach();
    // A focused item of a list that is not wholly in view is scrolled to the middle of it.
    void ScrollIntoView();
    bool GridReachable(const FocusGrid& grid, int row, int column);
    void Move(int dx, int dy);
    void MoveAmongButtons(int dx, int dy);
    SceneObject* DefaultButton();
    KeyHolder* OpenList();
    bool GuiHasButtons() const;
    void HandleGui(Key key);
    void SyncGuiRing();
    void TakeBackFromBehind();

    Engine& engine_;
    std::optional<CellFocus> cell_;
    ObjectHandle object_;
    // A focused button that a dialog covered: it takes the focus back when the dialog is gone.
    ObjectHandle behind_;
    std::optional<size_t> guiButton_;
    bool shown_ = false;
};

} // namespace platform
