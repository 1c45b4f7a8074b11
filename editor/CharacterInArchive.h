#pragma once
// One cell of the archive grid: a saved avatar drawn small with its filter
// and name. Tapping it opens the saved-avatar popup on that avatar. The grid
// hands each cell its record from the one reading of the collection.
#include <string>
#include <vector>

#include "editor/AvatarView.h"
#include "foundation/records/DataCharacter.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

class CharacterInArchive : public eng::Behaviour, public AvatarView {
  public:
    // Names this short (in characters) that the player never set read "Name".
    static constexpr size_t kShortName = 2;
    static constexpr const char* kPlaceholderName = "Name";

    static eng::Ref<CharacterInArchive> instance;

    std::vector<eng::Color> listColorFilter;
    eng::Ref<eng::Text> textName;
    int indexMe = 0;
    DataCharacter dataChar;
    std::string name;
    int ID = 0;
    eng::Ref<eng::Image> imgFilter;
    bool VelaFirebaseeMysteyBox = false;
    eng::Ref<eng::Button> btMe;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;

    // The avatar at index of the collection, drawn once the cell starts.
    void SetRecord(int index, const DataCharacter& record);
    void OpenPopupEdit();
    // The name a cell shows for a record.
    static std::string NameShown(const DataCharacter& record);

  private:
    bool hasRecord_ = false;
    int nameSize_ = 0;  // the layout's font size, for names that fit it
};
