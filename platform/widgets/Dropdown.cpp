/*
 * Keeps a chosen index into a list of options, mirrors it on the closed control and builds a
 * temporary list of rows while open. Opening clones the template and ties each row to its option's
 * index; a click or a key then closes the list before the new value is set and announced. The list
 * pointer doubles as the open state, and the rows and the highlight have meaning only while it is
 * set. Changing the options through the methods here closes the list first, because its rows were
 * built from the old ones.
 */
#include "platform/widgets/Dropdown.h"

#include "platform/engine/SceneObject.h"
#include "platform/widgets/ScrollIndicator.h"

#include <algorithm>
#include <utility>

namespace platform {

std::unique_ptr<Component> Dropdown::Clone() const {
    auto copy = std::make_unique<Dropdown>();
    copy->options = options;
    copy->visibleItemCount = visibleItemCount;
    copy->itemHeight = itemHeight;
    copy->itemColor = itemColor;
    copy->selectedColor = selectedColor;
    copy->highlightColor = highlightColor;
    copy->value_ = value_;
    return copy; // an open list and the callbacks belong to the original
}

// Compares after clamping, so a request that ends on the current value is silent: with 3 options
// and value 2, asking for 9 gives 2 again and calls nobody.
void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueWithoutNotify(value);
    if (value_ == before) return;
    auto callbacks = onValueChanged; // a callback may rebuild the options
    for (auto& f : callbacks)
        if (f) f(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // The empty case needs its own branch, since std::clamp with an upper bound of -1 below the
    // lower bound 0 is undefined.
    value_ = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

// Goes back to index 0 without calling onValueChanged.
void Dropdown::ClearOptions() {
    Hide();
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

// The chosen index stays as it was, so after a clear the first option added becomes the one shown.
void Dropdown::AddOptions(const std::vector<DropdownOption>& more) {
    Hide();
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!Owner()) return;
    // With no options, index 0 is out of range too: the label is then blanked and the picture
    // hidden.
    const DropdownOption* chosen =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
    if (SceneObject* label = Owner()->FindChild("Label"))
        if (auto* text = label->Get<Text>()) text->text = chosen ? chosen->text : "";
    if (SceneObject* image = Owner()->FindChild("Image")) {
        const bool has = chosen && !chosen->image.Empty();
        image->SetActive(has);
        if (auto* img = image->Get<Image>(); img && has) img->sprite = chosen->image;
    }
}

// Takes the nearest object named "Canvas", starting with the owner itself, or else the topmost
// ancestor; null only without an owner.
SceneObject* Dropdown::ListParent() const {
    SceneObject* top = Owner();
    for (SceneObject* o = Owner(); o; o = o->Parent()) {
        if (o->Name() == "Canvas") return o;
        if (o->Parent()) top = o->Parent();
    }
    return top;
}

// Does nothing when already open or when there is no template or option. The blocker is added
// before the list so that the list lies above it, and the rows are laid out before anything
// scrolls to them.
void Dropdown::Show() {
    SceneObject* owner = Owner();
    SceneObject* parent = ListParent();
    SceneObject* tmpl = owner ? owner->FindChild("Template") : nullptr;
    if (IsExpanded() || !parent || !tmpl || options.empty()) return;

    // The blocker catches every press outside the list and closes it.
    SceneObject& blocker = parent->AddChild("Blocker");
    blocker.Rect().anchorMin = {0, 0};
    blocker.Rect().anchorMax = {1, 1};
    blocker.Rect().sizeDelta = {0, 0};
    blocker.Add<Image>().color = {0, 0, 0, 0.25f};
    blocker.Add<Button>().AddClick([this] { Hide(); });
    blocker_ = &blocker;

    SceneObject& list = tmpl->Clone(*parent);
    list.SetName("Dropdown List");
    list.SetActive(true);
    list_ = &list;

    // Hang the list below the control, or above it when the canvas ends first.
    const Rect canvas = parent->CanvasRect();
    const Rect control = owner->CanvasRect();
    const Vec2 scale = parent->LossyScale();
    // Canvas rectangles are divided by the parent's scale to get its local units; the small
    // minimum guards against a scale of zero.
    const float sx = std::max(scale.x, 1e-6f), sy = std::max(scale.y, 1e-6f);
    // With 20 options, 7 visible rows and an item height of 110, the list is 7 * 110 + 24 = 794
    // high.
    const int rows = std::min(static_cast<int>(options.size()), std::max(1, visibleItemCount));
    const float pad = 12;
    const float height = static_cast<float>(rows) * itemHeight + 2 * pad;
    RectTransform& r = list.Rect();
    r.anchorMin = r.anchorMax = {0, 0};
    r.sizeDelta = {control.w / sx, height};
    const float below = (control.y - canvas.y) / sy;
    // Below wins when the list fits there or when there is at least as much room as above. At
    // height 794, 300 below and 900 above opens upwards, but 500 below and 400 above still opens
    // downwards.
    if (below >= height || below >= (canvas.y + canvas.h - control.y - control.h) / sy) {
        r.pivot = {0, 1};
        r.anchoredPosition = {(control.x - canvas.x) / sx, below};
    } else {
        r.pivot = {0, 0};
        r.anchoredPosition = {(control.x - canvas.x) / sx, (control.y + control.h - canvas.y) / sy};
    }
    if (SceneObject* viewport = list.FindChild("Viewport")) {
        viewport->Rect().anchorMin = {0, 0};
        viewport->Rect().anchorMax = {1, 1};
        viewport->Rect().sizeDelta = {-2 * pad, -2 * pad};
        viewport->Rect().anchoredPosition = {0, 0};
    }

    SceneObject* content = list.FindChild("Viewport/Content");
    SceneObject* itemTemplate = content ? content->FindChild("Item") : nullptr;
    if (!content || !itemTemplate) return;
    // This row serves only as the pattern; its clones are switched on one by one.
    itemTemplate->SetActive(false);
    auto* grid = content->Get<GridLayout>();
    if (!grid) grid = &content->Add<GridLayout>();
    grid->constraintCount = 1;
    grid->cellSize = {control.w / sx - 2 * pad, itemHeight};
    grid->spacing = {0, 0};
    items_.clear();
    for (size_t i = 0; i < options.size(); ++i) {
        SceneObject& item = itemTemplate->Clone(*content);
        item.SetName("Item " + std::to_string(i) + ": " + options[i].text);
        item.SetActive(true);
        if (SceneObject* label = item.FindChild("Item Label"))
            if (auto* text = label->Get<Text>()) text->text = options[i].text;
        if (SceneObject* image = item.FindChild("Item Image")) {
            image->SetActive(!options[i].image.Empty());
            if (auto* img = image->Get<Image>()) img->sprite = options[i].image;
        }
        if (SceneObject* check = item.FindChild("Item Checkmark"))
            check->SetActive(static_cast<int>(i) == value_);
        Button* button = item.Get<Button>();
        if (!button) button = &item.Add<Button>();
        // Copied into the click handler, so each row keeps its own index after the loop has moved
        // on.
        const int index = static_cast<int>(i);
        button->AddClick([this, index] { Choose(index); });
        items_.push_back(&item);
    }
    // A list longer than it shows gets a scroll bar beside its rows (inside the view, which clips).
    auto* scroll = list.Get<ScrollRect>();
    SceneObject* viewport = list.FindChild("Viewport");
    ScrollIndicator* indicator = nullptr;
    if (scroll && viewport && static_cast<int>(options.size()) > rows) {
        const float bar = 18;
        // Narrows the rows by 18 + 12 = 30 units to make room for the bar; this must come before
        // the layout pass below.
        grid->cellSize.x -= bar + pad;
        grid->paddingRight = bar + pad;
        indicator = AddScrollIndicator(*viewport, *scroll, bar).Get<ScrollIndicator>();
    }
    grid->Layout();
    // Must precede ShowHighlight, which may scroll on to the chosen row; the other way round this
    // would undo it.
    if (scroll) scroll->SetNormalizedPosition({0, 1});
    highlighted_ = value_;
    ShowHighlight();
    if (indicator) indicator->Follow(); // drawn right in this frame, before the indicator's first update
}

void Dropdown::Hide() {
    if (!list_) return;
    SceneObject* parent = list_->Parent();
    // The members are cleared before anything is destroyed, so the dropdown already counts as
    // closed and a nested call returns at once.
    SceneObject* list = std::exchange(list_, nullptr);
    SceneObject* blocker = std::exchange(blocker_, nullptr);
    items_.clear();
    highlighted_ = -1;
    if (parent) {
        parent->DestroyChild(*list);
        if (blocker) parent->DestroyChild(*blocker);
    }
}

// Closes first, so callbacks find the list shut and may change the options or open it again.
// Choosing the current value just closes.
void Dropdown::Choose(int index) {
    Hide();
    SetValue(index);
}

void Dropdown::MoveHighlight(int delta) {
    if (!IsExpanded() || items_.empty()) return;
    // Stops at both ends instead of wrapping: on row 0, a step of -1 stays on row 0.
    highlighted_ = std::clamp(highlighted_ + delta, 0, static_cast<int>(items_.size()) - 1);
    ShowHighlight();
}

void Dropdown::ChooseHighlighted() {
    if (IsExpanded() && highlighted_ >= 0) Choose(highlighted_);
}

// Repaints every row, the highlight taking precedence over the mark of the selected value.
void Dropdown::ShowHighlight() {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (auto* img = items_[i]->Get<Image>())
            img->color = static_cast<int>(i) == highlighted_ ? highlightColor
                         : static_cast<int>(i) == value_     ? selectedColor
                                                             : itemColor;
    }
    if (highlighted_ < 0 || highlighted_ >= static_cast<int>(items_.size()) || !list_) return;
    if (auto* scroll = list_->Get<ScrollRect>()) {
        // Keep the keyboard row in view without jumping when it already is.
        SceneObject* viewport = scroll->Viewport();
        const Rect view = viewport->CanvasRect(), item = items_[highlighted_]->CanvasRect();
        if (item.y < view.y || item.y + item.h > view.y + view.h) scroll->CenterOnItem(*items_[highlighted_]);
    }
}

void Dropdown::Bind() {
    if (!Owner()) return;
    Button* button = Owner()->Get<Button>();
    if (!button) button = &Owner()->Add<Button>();
    // Each click flips the state, so a second handler from another call would undo the first.
    button->AddClick([this] { IsExpanded() ? Hide() : Show(); });
    RefreshShownValue();
}

void Dropdown::HandleKey(Key key) {
    if (key == Key::Up || key == Key::Left) MoveHighlight(-1);
    if (key == Key::Down || key == Key::Right) MoveHighlight(1);
    if (key == Key::Enter || key == Key::Space) ChooseHighlighted();
    if (key == Key::Tab || key == Key::BackTab) Hide();
}

} // namespace platform
