#pragma once
// The free battle's result picture, taken on the end screen through the
// shared picture road. Everything around it goes through the scene's host:
// its canvas is the one switched for the capture, its fake loading popup
// covers the save, and its save and share notices tell the player once the
// gallery saved the picture or the sheet shared the cache file alone.
#include "editor/PictureExport.h"
#include "platform/Component.h"
#include "platform/Layout.h"

class ScreenShotBattle : public PictureExport {
  public:
    int optionTap = kSave;

    ScreenShotBattle() : PictureExport("ScreenShotBattle") {}

    void Serialize(eng::Fields& f) override;

    // Bound to the end screen's save (0) and share (1) buttons.
    void OnSaveScreenshotTapped(int option);
    void ActionTap();
    void StartSave(int option);
    void SaveImg() override;
    void SaveToGllery();
    void ShareImg() override;
    // The camera is switched on for the first picture and stays on.
    void OnOffCam(bool on) override;
    void ChangeModeCanvas(bool worldSpace) override;
    // The host's notices and loading popup; nothing without a host.
    static void DestroyNoti();
    static void CreateNotiSave();
    static void CreateNotiShare();
    static void CreateNotiNotShared();
    static void OpenPopupLoadingFake();
    static void ClosePopupLoadingFake();

  protected:
    // Closes the loading popup and frames the player's card.
    void BeforeCapture() override;
    eng::Canvas* CaptureCanvas() override;

  private:
    // The capture camera takes the player's card whole, with this share of
    // its width as a margin on each side, at the picture's proportions.
    static constexpr float kFrameMargin = 0.06f;
    void FramePlayerCard();
};
