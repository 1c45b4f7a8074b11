/*
 * Writes one level result inside a single store transaction and reports which parts had to be left
 * out. Damaged level results or a damaged heart balance do not stop the rest, while an exception,
 * a refused grant or a failed commit gives NotStored.
 */
#include "battles/story/BattleStoryResult.h"

#include "battles/story/BattleStoryRecords.h"
#include "foundation/Data.h"
#include "foundation/Wallet.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

BattleStoryResult::Outcome BattleStoryResult::Store() const {
    eng::PlayerPrefs::Transaction tx;
    bool starred = true;
    const bool heartsDamaged = Wallet::IsDamaged(Currency::Heart);
    try {
        starred = BattleStoryRecords::StoreWin(levelIndex, win);
        if (opensNext) Data::SetLevelBattleStoryUnlock(Data::LevelBattleStoryUnlock() + 1);
        for (const IndexItem& item : items)
            Data::SetStatusItemPartBS(indexChar, item.indexPart, item.indexSprite, 1);
        if (firstWin) Data::SetFirstSavePicture(true);
        // Returning here skips the commit, so the writes made above are not kept either.
        if (hearts > 0 && !heartsDamaged && !Wallet::Grant(Currency::Heart, hearts))
            return Outcome::NotStored;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("BattleStoryResult: the result was not stored (") + e.what() +
                        ")");
        return Outcome::NotStored;
    }
    if (!tx.Commit()) return Outcome::NotStored;
    // When both the hearts and the level results are damaged, this outcome is the one reported and
    // the missing star is not.
    if (hearts > 0 && heartsDamaged) return Outcome::StoredWithoutHearts;
    return starred ? Outcome::Stored : Outcome::StoredWithoutStar;
}
