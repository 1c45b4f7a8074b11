#pragma once
// The content of one native ad, as the native ad panel draws it.
#include <string>
#include <vector>

#include "platform/Resources.h"

struct NativeAdData {
    eng::SpritePtr IconTexture;
    eng::SpritePtr IconAdChoicesTexture;
    std::vector<eng::SpritePtr> ImageTextures;
    std::string HeadlineText;
    std::string BodyText;
    std::string CallToActionText;
    std::string AdvertiserText;
    std::string Store;
    double StarRating = 0;
};
