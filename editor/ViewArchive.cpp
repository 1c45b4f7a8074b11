/*
 * Shows the saved avatars in a scrolling grid that holds cells only for the rows near the
 * viewport. After a delay Build shows the first rows; from then on LateUpdate compares the rows in
 * sight with those held and has ShowRows reuse, make or drop cells. Padding stands in for the rows
 * without cells. listCreate, firstShown_ and shown_ must describe the same range: cell k shows
 * record firstShown_ + k. ReloadView clears all three before reading the library again.
 */
#include "editor/ViewArchive.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "editor/CharacterInArchive.h"
#include "editor/IPopupEditChar.h"
#include "editor/SetScaleUI.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiControllerStart.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"

ENG_REGISTER_COMPONENT(ViewArchive);

eng::Ref<ViewArchive> ViewArchive::instance;

void ViewArchive::Serialize(eng::Fields& f) {
    f("popupFunction", popupFunction);
    f("viewPhoto", viewPhoto);
    f("circleRotation", circleRotation);
    f("setScaleUI", setScaleUI);
    f("btOpenCreate", btOpenCreate);
}

namespace {

eng::GridLayoutGroup* GridOf(const eng::Ref<eng::GameObject>& content) {
    return content ? content->GetComponent<eng::GridLayoutGroup>() : nullptr;
}

int ColumnsOf(const eng::GridLayoutGroup* grid) {
    // At least 1, because callers divide by the result.
    return grid ? std::max(1, grid->constraintCount()) : 1;
}

}  // namespace

void ViewArchive::Awake() {
    instance = this;
    if (eng::GridLayoutGroup* grid = GridOf(viewPhoto)) {
        // The content's own padding is kept here because ShowRows overwrites it; adding to the
        // current value would pile up the offsets at each scroll.
        baseTop_ = grid->padding().top;
        baseBottom_ = grid->padding().bottom;
    }
    ReadLibrary();
    if (btOpenCreate) {
        btOpenCreate->SetActive(false);
        if (auto* bt = btOpenCreate->GetComponent<eng::Button>())
            bt->onClick.Add(
                [this] {
                    if (IPopupFunction* hub = popupFunction.get()) hub->OpenTapCreate();
                },
                this);
    }
}

void ViewArchive::Start() {
    Invoke("CreateCharacterView", kBuildDelay, [this] { CreateCharacterView(); });
}

void ViewArchive::ReadLibrary() {
    try {
        dataLibrary = DataLibrary::GetInstanceFromData();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("ViewArchive: the saved avatars cannot be read: ") + e.what());
        // An unreadable library counts as an empty one, so the view offers the create button.
        dataLibrary = DataLibrary{};
    }
}

void ViewArchive::HideCircle() {
    if (circleRotation) circleRotation->SetActive(false);
}

void ViewArchive::CreateCharacterView() {
    // A failed Build never reached its own HideCircle, so the waiting circle is stopped here.
    if (!eng::Guard("ViewArchive::CreateCharacterView", [&] { Build(); })) HideCircle();
}

void ViewArchive::Build() {
    if (dataLibrary.listCharacter.empty()) {
        if (btOpenCreate) btOpenCreate->SetActive(true);
    } else {
        // Arranged before RowsInView, which measures with the grid's cell size and spacing.
        if (setScaleUI) setScaleUI->SetScaleViewArchive();
        ShowRows(RowsInView());
        // Lets LateUpdate start. It is set only after the rows were shown, and stays false for an
        // empty library.
        built_ = true;
        SeamlessData* seamless = SeamlessData::instance.get();
        if (seamless && seamless->optionOpenPopupFunction == OptionOpenPopupFunction::archive) {
            // The request is used up here, so a later rebuild does not open the invitation again.
            seamless->optionOpenPopupFunction = OptionOpenPopupFunction::create;
            if (seamless->showBattleInvite)
                if (UiControllerStart* router = UiControllerStart::instance.get())
                    router->OpenPopupBattleInvite();
        }
        // The callback is taken out before it runs, so it runs once and may itself store a new
        // one. With an empty library it stays waiting.
        if (auto callback = std::exchange(callBackCreateCharView, nullptr)) callback();
    }
    HideCircle();
    if (setScaleUI) setScaleUI->SetScaleViewArchive();
}

void ViewArchive::LateUpdate() {
    if (!built_) return;
    eng::Guard("ViewArchive: rows in view", [&] {
        // The cells stay while the rows in sight are among them, so scrolling
        // to and fro over a row's edge makes and drops none.
        const Rows seen = RowsInView(0);
        // Sight is measured without extra rows, but the new range includes them. With rows 2 to 8
        // held, seeing 3 to 7 changes nothing, while seeing 1 to 5 rebuilds the range.
        if (seen.first < shown_.first || seen.last > shown_.last) ShowRows(RowsInView());
    });
}

ViewArchive::Rows ViewArchive::RowsInView(int around) const {
    const eng::GridLayoutGroup* grid = GridOf(viewPhoto);
    const int columns = ColumnsOf(grid);
    // Rounds up so that a partly filled row counts: 7 avatars in 3 columns give (7 + 2) / 3 = 3
    // rows.
    const int rowCount = (int(dataLibrary.listCharacter.size()) + columns - 1) / columns;
    const Rows all{0, rowCount - 1};
    eng::GameObject* viewport = viewPhoto ? viewPhoto->parent() : nullptr;
    // Without a grid or viewport to measure, all rows are shown. With no rows the range is 0 to
    // -1, which must not reach the clamps below, as their upper bound would be under the lower
    // one.
    if (!grid || !viewport || rowCount == 0) return all;
    const float cellHeight = grid->cellSize().y, step = cellHeight + grid->spacing().y;
    const float viewHeight = viewport->transform().rect().height;
    if (step <= 0 || viewHeight <= 0) return all;
    eng::Vec2 view[4], content[4];
    viewport->transform().GetWorldCorners(view);
    viewPhoto->transform().GetWorldCorners(content);
    // World units per grid unit, needed because the corners are in world space and include the
    // canvas scale.
    const float perUnit = (view[1].y - view[0].y) / viewHeight;
    if (perUnit <= 0) return all;
    // How far the first row's top is above the viewport's top, in grid units.
    const float above = (content[1].y - view[1].y) / perUnit - float(baseTop_);
    // With cells 100 high, a step of 120, a viewport of 500 and the first row 250 above its top,
    // first is floor(150 / 120) + 1 = 2 and last is floor(750 / 120) = 6. Row 1 ends at 220 and is
    // out of sight; row 2 ends at 340 and is partly visible.
    const int first = int(std::floor((above - cellHeight) / step)) + 1 - around;
    const int last = int(std::floor((above + viewHeight) / step)) + around;
    // Pulling the list past either end gives rows that do not exist; the clamp brings them back to
    // the nearest real row.
    return {std::clamp(first, 0, all.last), std::clamp(last, 0, all.last)};
}

void ViewArchive::ShowRows(Rows rows) {
    eng::GridLayoutGroup* grid = GridOf(viewPhoto);
    const int columns = ColumnsOf(grid);
    const int count = int(dataLibrary.listCharacter.size());
    const int first = std::min(count, rows.first * columns);
    // The last row may be short: for 7 records in 3 columns, rows 1 to 2 cover records 3 up to,
    // but not including, min(7, 9) = 7.
    const int end = std::min(count, (rows.last + 1) * columns);
    eng::Template cell = eng::Layouts::Load(kCellLayout);
    // Checked before any cell is touched, so a missing layout leaves the present cells and their
    // range as they were.
    if (!cell) throw std::runtime_error(std::string("no layout ") + kCellLayout);

    std::vector<eng::Ref<eng::GameObject>> cells(size_t(std::max(0, end - first)));
    for (size_t k = 0; k < listCreate.size(); ++k) {
        eng::GameObject* obj = listCreate[k].get();
        // Old cells are matched by record number. Going from records 3 to 11 to records 6 to 14,
        // cells 6 to 11 are carried over, 3 to 5 are destroyed, and 12 to 14 are left empty for
        // the next loop.
        const int index = firstShown_ + int(k);
        if (obj && index >= first && index < end)
            cells[size_t(index - first)] = obj;
        else if (obj)
            eng::Destroy(obj);
    }
    listCreate.clear();
    for (int i = first; i < end; ++i) {
        eng::Ref<eng::GameObject>& slot = cells[size_t(i - first)];
        if (!slot) {
            eng::GameObject* obj =
                eng::Layouts::Instantiate(cell, viewPhoto.get(), eng::Vec2{0, 0});
            if (!obj) throw std::runtime_error("the archive cell made nothing");
            if (auto* c = obj->GetComponent<CharacterInArchive>())
                c->SetRecord(i, dataLibrary.listCharacter[size_t(i)]);
            slot = obj;
        }
        // The grid places its children in sibling order, so moving each cell to the end in turn
        // puts reused and new ones in record order.
        slot->SetAsLastSibling();
    }
    listCreate = std::move(cells);
    firstShown_ = first;
    shown_ = rows;

    if (grid) {
        const int rowCount = (count + columns - 1) / columns;
        const float step = grid->cellSize().y + grid->spacing().y;
        eng::RectOffset p = grid->padding();
        // Fills the space of the absent rows so that the scroll position does not jump. With a
        // step of 120 and rows 2 to 6 of 10 shown, the top grows by 240 and the bottom by (10 - 1
        // - 6) * 120 = 360.
        p.top = baseTop_ + int(std::lround(float(rows.first) * step));
        p.bottom = baseBottom_ + int(std::lround(float(rowCount - 1 - rows.last) * step));
        grid->SetPadding(p);
    }
    // Newly made cells have not been scaled yet, so the arrangement is applied again.
    if (setScaleUI) setScaleUI->SetScaleViewArchive();
}

void ViewArchive::ReloadView() {
    eng::Guard("ViewArchive::ReloadView", [&] {
        for (auto& cell : listCreate)
            if (cell) eng::Destroy(cell.get());
        listCreate.clear();
        // Keeps LateUpdate from working on the emptied view until Build has succeeded again.
        built_ = false;
        firstShown_ = 0;
        shown_ = {};
        ReadLibrary();
        CreateCharacterView();
        if (btOpenCreate) btOpenCreate->SetActive(false);
    });
    // Outside the guard, so the circle stops even when the reload failed.
    HideCircle();
}

void ViewArchive::DelayReloadView() {
    if (circleRotation) circleRotation->SetActive(true);
    Invoke("ReloadView", kReloadDelay, [this] { ReloadView(); });
}

void ViewArchive::ShowCharBox(int ID) {
    // Only stored here; it runs at the end of the next Build that finds avatars, so it must be set
    // before that build.
    callBackCreateCharView = [this, ID] {
        UiControllerStart* router = UiControllerStart::instance.get();
        if (!router) return;
        router->OpenPopupEditChar();
        BehaviourLink<IPopupEditChar> popup = IPopupEditChar::Instance();
        if (!popup) {
            eng::Log::Error("ViewArchive: the saved-avatar popup did not open");
            return;
        }
        popup->SetIdChar(ID);
        // The size is read when the callback runs, after any reload, so this is the last record of
        // the current library: index 4 of 5 avatars.
        popup->SetIndexChar(int(dataLibrary.listCharacter.size()) - 1);
        popup->ShowAvatar(true);
    };
}
