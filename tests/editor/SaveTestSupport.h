#pragma once
// The editor scene with its save-picture screen open over the avatar canvas,
// the renderer on (pictures are taken) and the phone's services reset.
#include <png.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/PopupPosrtCard.h"
#include "editor/PopupSavePicture.h"
#include "editor/SavePicture.h"
#include "foundation/Data.h"
#include "foundation/records/DataLibrary.h"
#include "platform/WallClock.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "tests/editor/EditorTestSupport.h"
#include "tests/editor/Looks.h"

namespace editortest {

// A PNG file read back in full; nothing when it does not decode.
struct DecodedPng {
    int width = 0, height = 0;
    std::vector<png_byte> rgb;  // rows from the top, 3 bytes a pixel
};
inline std::optional<DecodedPng> DecodePng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return DecodedPng{int(image.width), int(image.height), std::move(pixels)};
}

// What a layer of a view shows: its sprite path, "" for none or a hidden layer.
inline std::string SpriteOf(const AvatarView& v, int layer) {
    if (!v.LayerShown(layer)) return "";
    const auto& s = v.LayerImage(layer).sprite();
    return s ? s->path() : std::string();
}

// The local time as seconds since 1970 (the wall clock runs at UTC offset 0).
inline double UnixOf(const eng::DateTime& local) {
    return double(local.TotalSeconds() - eng::DateTime{1970, 1, 1}.TotalSeconds());
}

class SaveScreenTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(eng::Renderer::Get().Init(true, 540, 960));
        eng::WallClock::SetFixed(UnixOf({2026, 3, 3, 14, 5, 9}), 0);
    }

    SeamlessData* MakeSeamlessWithFilters(
        TypeViewCharacter mode = TypeViewCharacter::defaultCharacter, int id = 0) {
        SeamlessData* s = MakeSeamless(mode, id);
        s->listColorFilter = Palette("listColorFilter");
        return s;
    }

    // The editor, then the camera button's steps: snapshot, panel hidden,
    // the save-picture screen made.
    PopupSavePicture* OpenSaveScreen() {
        if (!SeamlessData::instance) MakeSeamlessWithFilters();
        if (!OpenEditor()) return nullptr;
        if (!PanelCharacter::instance) return nullptr;
        Canvas().GetData();
        UiController::instance->ClosePopupUi();
        UiController::instance->OpenPopupSavePicture();
        Step(3);
        // Only what the screen reports from here on.
        host->clicks.clear();
        host->inters.clear();
        return PopupSavePicture::instance.get();
    }
    static PopupSavePicture& Screen() { return *PopupSavePicture::instance; }
    static SavePicture& Pipeline() { return *Screen().gameObject()->GetComponent<SavePicture>(); }
    static PopupPosrtCard& Postcard() { return *Screen().popupPosrtCard; }
    static std::string ScreenPath(const std::string& rest) {
        return "Canvas/PanelMain/PopupSavePicture/" + rest;
    }
    static std::vector<std::string> Popups() {
        std::vector<std::string> out;
        if (auto* ui = UiController::instance.get())
            for (auto& c : ui->panelMain->children())
                if (!c->destroyPending()) out.push_back(c->name());
        return out;
    }
    static bool HasPopup(const std::string& name) {
        for (auto& n : Popups())
            if (n == name) return true;
        return false;
    }
    static DataLibrary StoredLibrary() { return DataLibrary::GetInstanceFromData(); }
    bool Logged(const std::string& text) const {
        for (auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace editortest
