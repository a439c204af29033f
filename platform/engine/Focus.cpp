#include "platform/engine/Focus.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

Vec2 Centre(const Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

bool UnderGrid(const SceneObject& o) {
    for (const SceneObject* a = o.Parent(); a; a = a->Parent())
        if (a->Get<FocusGrid>()) return true;
    return false;
}

SceneObject* NearestButton(SceneObject* o) {
    for (; o; o = o->Parent())
        if (auto* b = o->Get<Button>()) return b->interactable ? o : nullptr;
    return nullptr;
}

bool IsDescendantOrSelf(const SceneObject* o, const SceneObject& ancestor) {
    for (; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

// The nearest of `centres` from centres[from] in the direction (dx, dy), y up, keeping to the line.
std::optional<size_t> Nearest(const std::vector<Vec2>& centres, size_t from, int dx, int dy) {
    std::optional<size_t> best;
    float bestScore = 0;
    for (size_t i = 0; i < centres.size(); ++i) {
        if (i == from) continue;
        const Vec2 d = centres[i] - centres[from];
        // Canvas y grows upwards, so the Down key looks for a smaller y.
        const float along = dx != 0 ? d.x * static_cast<float>(dx) : -d.y * static_cast<float>(dy);
        const float across = dx != 0 ? std::fabs(d.y) : std::fabs(d.x);
        // Not what lies far off to the side: at an edge of a row or a grid the focus stays.
        if (along <= 1 || across > 2 * along) continue;
        const float score = along + 2 * across;
        if (!best || score < bestScore) best = i, bestScore = score;
    }
    return best;
}

void CollectButtons(SceneObject& root, std::vector<SceneObject*>& out) {
    root.ForEach([&out](SceneObject& o) {
        const auto* b = o.Get<Button>();
        if (b && b->interactable && o.ActiveInHierarchy() && !UnderGrid(o)) out.push_back(&o);
    });
}

} // namespace

namespace {
ScrollRect* EnclosingScrollView(const SceneObject& o) {
    for (const SceneObject* a = o.Parent(); a; a = a->Parent())
        if (auto* scroll = a->Get<ScrollRect>()) return scroll;
    return nullptr;
}
} // namespace

bool KeyboardFocus::Reachable(const SceneObject& button) {
    if (!button.ActiveInHierarchy()) return false;
    const Rect r = button.CanvasRect();
    if (r.w <= 0 || r.h <= 0) return false;
    // An item of a list counts when the list can be reached: focusing it scrolls it into view.
    if (ScrollRect* scroll = EnclosingScrollView(button)) {
        SceneObject* hit = engine_.HitTest(Centre(scroll->Viewport()->CanvasRect()));
        return hit && IsDescendantOrSelf(hit, *scroll->Owner());
    }
    // What a click at its centre would reach: a covered or scrolled-away button is not reachable.
    for (SceneObject* hit = engine_.HitTest(Centre(r)); hit; hit = hit->Parent())
        if (hit->Get<Button>()) return hit == &button;
    return false;
}

bool KeyboardFocus::GridReachable(const FocusGrid& grid, int row, int column) {
    SceneObject* owner = grid.Owner();
    if (!owner || !owner->ActiveInHierarchy() || !grid.cellRect) return false;
    // At the cell's centre there is the grid itself, nothing, or a button standing on it (a tutorial's
    // finger that stands for the cell's button); not a dialog's panel or another layer.
    SceneObject* hit = engine_.HitTest(Centre(grid.cellRect(row, column)));
    return !hit || IsDescendantOrSelf(hit, *owner) || NearestButton(hit);
}

FocusGrid* KeyboardFocus::Grid() {
    if (SceneObject* owner = cell_ ? cell_->grid.Get() : nullptr) return owner->Get<FocusGrid>();
    // A board's focus stands at row 0, column 0 from the start: a player who came by the keyboard sees
    // it there at once, and Enter clicks that cell.
    FocusGrid* first = FirstReachableGrid();
    if (first) cell_ = CellFocus{first->Owner()->Handle(), 0, 0};
    return first;
}

FocusGrid* KeyboardFocus::FirstReachableGrid() {
    FocusGrid* found = nullptr;
    for (SceneObject* root : {&engine_.SceneRoot(), &engine_.PersistentRoot()})
        root->ForEach([&](SceneObject& o) {
            auto* grid = o.Get<FocusGrid>();
            if (!found && grid && grid->rows > 0 && grid->columns > 0 && GridReachable(*grid, 0, 0))
                found = grid;
        });
    return found;
}

std::vector<SceneObject*> KeyboardFocus::TabStops() {
    engine_.LayOut();
    std::vector<SceneObject*> buttons;
    CollectButtons(engine_.SceneRoot(), buttons);
    CollectButtons(engine_.PersistentRoot(), buttons);
    std::erase_if(buttons, [this](SceneObject* b) { return !Reachable(*b); });
    // Reading order: rows from the top (a row is 60 canvas units high), then from the left. The items of
    // a list stay together where the list stands, however far it is scrolled: an item above or below
    // the view reads as the list's first or last row, then in its own order.
    struct Place {
        int band, ownBand;
        float x;
        auto operator<=>(const Place&) const = default;
    };
    auto band = [](float y) { return static_cast<int>(std::floor(-y / 60.0f)); };
    auto place = [&band](const SceneObject* o) {
        const Rect r = o->CanvasRect();
        const float y = r.y + r.h / 2;
        float readAt = y;
        if (ScrollRect* scroll = EnclosingScrollView(*o)) {
            const Rect view = scroll->Viewport()->CanvasRect();
            readAt = std::clamp(y, view.y, view.y + view.h);
        }
        return Place{band(readAt), band(y), r.x};
    };
    std::vector<std::pair<Place, SceneObject*>> placed;
    for (SceneObject* b : buttons) placed.emplace_back(place(b), b);
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < placed.size(); ++i) buttons[i] = placed[i].second;
    return buttons;
}

SceneObject* KeyboardFocus::DefaultButton() {
    for (SceneObject* b : TabStops())
        if (b->Get<Button>()->keyboardDefault) return b;
    return nullptr;
}

std::optional<Rect> KeyboardFocus::FocusRect() {
    if (GuiHasButtons()) return std::nullopt; // the GUI draws its own ring, above its dialog
    TakeBackFromBehind();                     // the cover may have gone since the frame began
    if (SceneObject* o = object_.Get(); o && Reachable(*o)) return o->CanvasRect();
    if (FocusGrid* grid = Grid(); grid && GridReachable(*grid, cell_->row, cell_->column))
        return grid->cellRect(cell_->row, cell_->column);
    return std::nullopt;
}

float KeyboardFocus::RingUnit() {
    return std::max(2.0f, engine_.CanvasToScreen(Rect{0, 0, 8, 8}).w);
}

SceneObject* KeyboardFocus::Target() {
    if (GuiHasButtons()) return nullptr;
    TakeBackFromBehind();
    if (SceneObject* o = object_.Get(); o && Reachable(*o)) return o;
    if (FocusGrid* grid = Grid(); grid && GridReachable(*grid, cell_->row, cell_->column))
        return NearestButton(engine_.HitTest(Centre(grid->cellRect(cell_->row, cell_->column))));
    return DefaultButton(); // nothing focused in reach (a dialog covers it): Enter is the dialog's OK / Yes
}

bool KeyboardFocus::ObjectInReach() {
    SceneObject* o = object_.Get();
    return o && Reachable(*o);
}

void KeyboardFocus::Refresh() {
    // A focused button that went out of reach (its dialog closed, it was scrolled away) is let go; a
    // board cell is kept, for when the board is uncovered again.
    // A drop-down whose own open list covers it keeps the focus.
    SceneObject* o = object_.Get();
    const KeyHolder* holder = o ? o->Get<KeyHolder>() : nullptr;
    if (o && !Reachable(*o) && !(holder && holder->HoldsKeys())) {
        // Covered rather than gone (a dialog over it): it takes the focus back once it is uncovered.
        if (o->ActiveInHierarchy()) behind_ = object_;
        object_ = {};
    }
    TakeBackFromBehind();
    if (!GuiHasButtons()) guiButton_.reset();
    SyncGuiRing();
}

void KeyboardFocus::TakeBackFromBehind() {
    if (SceneObject* back = behind_.Get(); !object_.Get() && back && Reachable(*back)) {
        object_ = behind_;
        behind_ = {};
    }
}

void KeyboardFocus::Clear() {
    cell_.reset();
    object_ = {};
    behind_ = {};
    guiButton_.reset();
    shown_ = false;
    SyncGuiRing();
}

bool KeyboardFocus::GuiHasButtons() const {
    return !engine_.GetGui().LastPassButtons().empty();
}

void KeyboardFocus::SyncGuiRing() {
    engine_.GetGui().SetFocusRing(shown_ ? guiButton_ : std::nullopt, RingUnit());
}

void KeyboardFocus::HandleGui(Key key) {
    const auto& buttons = engine_.GetGui().LastPassButtons();
    const size_t n = buttons.size();
    if (guiButton_ && *guiButton_ >= n) guiButton_.reset();
    auto centre = [&buttons](size_t i) { return Centre(buttons[i].rect); };
    switch (key) {
    case Key::Tab:
        guiButton_ = guiButton_ ? (*guiButton_ + 1) % n : 0;
        break;
    case Key::BackTab:
        guiButton_ = guiButton_ ? (*guiButton_ + n - 1) % n : n - 1;
        break;
    case Key::Enter:
    case Key::Space: {
        std::optional<size_t> target = guiButton_;
        for (size_t i = 0; !target && i < n; ++i)
            if (buttons[i].keyboardDefault) target = i;
        if (!target) break;
        // The GUI pass of this frame sees a press and a release on the button, as from the pointer.
        const Vec2 at = centre(*target);
        auto& events = engine_.GetInput().FrameEvents();
        events.push_back({PointerKind::Down, at, {}, true});
        events.push_back({PointerKind::Up, at, {}, true});
        break;
    }
    default: {
        if (!guiButton_) {
            guiButton_ = 0;
            break;
        }
        std::vector<Vec2> centres;
        for (size_t i = 0; i < n; ++i) centres.push_back({centre(i).x, -centre(i).y}); // pixels grow down
        const int dx = key == Key::Left ? -1 : key == Key::Right ? 1 : 0;
        const int dy = key == Key::Up ? -1 : key == Key::Down ? 1 : 0;
        if (auto next = Nearest(centres, *guiButton_, dx, dy)) guiButton_ = next;
    }
    }
}

void KeyboardFocus::Move(int dx, int dy) {
    if (SceneObject* o = object_.Get(); o && Reachable(*o)) {
        MoveAmongButtons(dx, dy);
        return;
    }
    object_ = {};
    if (FocusGrid* grid = Grid(); grid && GridReachable(*grid, cell_->row, cell_->column)) {
        behind_ = {}; // the player went on to the board
        cell_->column = std::clamp(cell_->column + dx, 0, std::max(0, grid->columns - 1));
        cell_->row = std::clamp(cell_->row + dy, 0, std::max(0, grid->rows - 1));
        return;
    }
    // Nothing in reach has the focus. A board's focus stands at row 0, column 0 from the start, so the
    // first arrow already moves it; elsewhere (a dialog over the board) the first arrow picks the first
    // button.
    if (FocusGrid* grid = FirstReachableGrid()) {
        cell_ = CellFocus{grid->Owner()->Handle(), 0, 0};
        Move(dx, dy);
        return;
    }
    const auto stops = TabStops();
    if (!stops.empty()) object_ = stops.front()->Handle();
}

void KeyboardFocus::MoveAmongButtons(int dx, int dy) {
    std::vector<SceneObject*> stops = TabStops();
    SceneObject* from = object_.Get();
    std::erase(stops, from);
    stops.insert(stops.begin(), from);
    std::vector<Vec2> centres;
    for (SceneObject* b : stops) centres.push_back(Centre(b->CanvasRect()));
    // The board's cells are places too: from a button beside the board the arrows go back onto it.
    FocusGrid* grid = Grid();
    if (!grid || !GridReachable(*grid, cell_->row, cell_->column)) grid = FirstReachableGrid();
    if (grid)
        for (int r = 0; r < grid->rows; ++r)
            for (int c = 0; c < grid->columns; ++c) centres.push_back(Centre(grid->cellRect(r, c)));
    const std::optional<size_t> next = Nearest(centres, 0, dx, dy);
    if (!next) return;
    if (*next < stops.size()) {
        object_ = stops[*next]->Handle();
        return;
    }
    const int cell = static_cast<int>(*next - stops.size());
    cell_ = CellFocus{grid->Owner()->Handle(), cell / grid->columns, cell % grid->columns};
    object_ = {};
    behind_ = {};
}

void KeyboardFocus::ScrollIntoView() {
    SceneObject* o = object_.Get();
    ScrollRect* scroll = o ? EnclosingScrollView(*o) : nullptr;
    if (!scroll) return;
    const Rect view = scroll->Viewport()->CanvasRect(), item = o->CanvasRect();
    const bool inside = item.x >= view.x - 0.5f && item.y >= view.y - 0.5f &&
                        item.x + item.w <= view.x + view.w + 0.5f &&
                        item.y + item.h <= view.y + view.h + 0.5f;
    if (!inside) scroll->CenterOnItem(*o);
}

KeyHolder* KeyboardFocus::OpenList() {
    KeyHolder* open = nullptr;
    engine_.SceneRoot().ForEach([&open](SceneObject& o) {
        if (auto* holder = o.Get<KeyHolder>(); !open && holder && holder->HoldsKeys()) open = holder;
    });
    return open;
}

void KeyboardFocus::Handle(Key key) {
    shown_ = true;
    if (GuiHasButtons()) {
        HandleGui(key);
        SyncGuiRing();
        return;
    }
    // An open drop-down list has the keys.
    if (KeyHolder* open = OpenList()) {
        if (const auto* component = dynamic_cast<const Component*>(open); component && component->Owner())
            object_ = component->Owner()->Handle();
        open->HandleKey(key);
        return;
    }
    switch (key) {
    case Key::Left:
        Move(-1, 0);
        ScrollIntoView();
        break;
    case Key::Right:
        Move(1, 0);
        ScrollIntoView();
        break;
    case Key::Up:
        Move(0, -1);
        ScrollIntoView();
        break;
    case Key::Down:
        Move(0, 1);
        ScrollIntoView();
        break;
    case Key::Tab:
    case Key::BackTab: {
        const auto stops = TabStops();
        if (stops.empty()) break;
        SceneObject* current = object_.Get();
        auto it = std::find(stops.begin(), stops.end(), current);
        size_t index = 0;
        if (it != stops.end()) {
            const size_t at = static_cast<size_t>(it - stops.begin());
            index = key == Key::Tab ? (at + 1) % stops.size() : (at + stops.size() - 1) % stops.size();
        } else if (key == Key::BackTab) {
            index = stops.size() - 1;
        }
        object_ = stops[index]->Handle(); // the board's cell stays, for the arrows to come back to
        ScrollIntoView();
        break;
    }
    case Key::Enter:
    case Key::Space:
        if (FocusGrid* grid = Grid();
            !ObjectInReach() && grid && GridReachable(*grid, cell_->row, cell_->column)) {
            // A cell is clicked where it stands, as the pointer would: an empty cell takes nothing.
            const Vec2 at = engine_.CanvasToScreenPoint(Centre(grid->cellRect(cell_->row, cell_->column)));
            engine_.SendPointer({PointerKind::Down, at});
            engine_.SendPointer({PointerKind::Up, at});
        } else if (SceneObject* target = Target()) {
            engine_.Click(*target);
        }
        Refresh(); // the click may have closed what held the focus
        break;
    }
}

} // namespace platform
