#pragma once
// A speaker's face in the rival chat: one avatar of the scene's seeds drawn
// through the shared avatar view, without its backgrounds. The rival comes
// from the rival seeds, the player from the level's own preset; the entry
// follows the level being played (or the newest one, for the invitation).
#include <string>

#include "editor/AvatarView.h"
#include "platform/Component.h"
#include "platform/Object.h"

class ChatPortrait : public eng::Behaviour, public AvatarView {
  public:
    enum class Seed { Rival = 0, Player = 1 };

    Seed seed = Seed::Rival;  // content
    // Draws the newest level's speaker instead of the level being played.
    bool levelFromUnlock = false;  // content

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;

    // The seed list's text and the entry drawn for a level index.
    static std::string SeedText(Seed seed);
    static size_t EntryFor(int levelIndex, size_t entries);
};
