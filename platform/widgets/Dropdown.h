#pragma once
// A drop-down list made of ordinary objects. The owner carries a Button and the children
//   "Label" (Text: the chosen option), "Image" (Image: its picture, hidden when it has none) and
//   "Template" (inactive): the list, with an Image, a ScrollRect and "Viewport/Content/Item",
//   where the item has a Button, an Image (its background) and the children "Item Label",
//   "Item Image" and "Item Checkmark".
// Opening it clones the template over the whole canvas (last sibling, so it is drawn and picked
// on top) above a full-canvas "Blocker" that closes it; long lists scroll in the template's view.

#include "platform/engine/Components.h"
#include "platform/engine/Focus.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct DropdownOption {
    std::string text;
    Sprite image; // empty: no picture
};

class Dropdown : public ComponentBase<Dropdown>, public KeyHolder {
public:
    std::vector<DropdownOption> options;
    std::vector<std::function<void(int)>> onValueChanged;
    int visibleItemCount = 7; // rows shown at once; more scroll
    float itemHeight = 110;   // canvas units
    Color itemColor{1, 1, 1, 1};
    Color selectedColor{0.80f, 0.92f, 1, 1};
    Color highlightColor{1, 0.92f, 0.55f, 1};

    int Value() const { return value_; }
    // Clamped to the options; fires onValueChanged when the value changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void ClearOptions();
    void AddOptions(const std::vector<DropdownOption>& more);
    // Shows the chosen option's text and picture on the closed control.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_ != nullptr; }
    // The open list's keyboard row: moved by the arrow keys, chosen with Enter.
    int Highlighted() const { return highlighted_; }
    void MoveHighlight(int delta);
    void ChooseHighlighted();
    // While open: the arrows move the highlighted row, Enter or Space chooses it, Tab closes the list
    // without a choice.
    bool HoldsKeys() const override { return IsExpanded(); }
    void HandleKey(Key key) override;
    // The open list and its rows (null / empty while closed).
    SceneObject* List() const { return list_; }
    const std::vector<SceneObject*>& Items() const { return items_; }

    // Makes a click on the owner's button open the list; layouts call it once.
    void Bind();

    std::unique_ptr<Component> Clone() const override;

private:
    SceneObject* ListParent() const;
    void Choose(int index);
    void ShowHighlight();

    int value_ = 0;
    int highlighted_ = -1;
    SceneObject* list_ = nullptr;
    SceneObject* blocker_ = nullptr;
    std::vector<SceneObject*> items_;
};

} // namespace platform
