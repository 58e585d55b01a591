/*
 * Writes numbers as rows of digit sprites, where the sprite at index 0 to 9 pictures that digit.
 * One row has fixed places that fill from the units up, the other is filled from the left and
 * centred anew for each value.
 */
#include "cardscreen/effects/score_digits.h"

#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"

namespace torvane {

TORVANE_COMPONENT(ImageNum);
TORVANE_COMPONENT(Num_ShowScore);

void ImageNum::Bind(Binder& bind) {
  bind.Field("imageNums", imageNums).Field("spriteNums", spriteNums);
}

void ImageNum::SetNumber(int number) {
  // 120 puts 0, 2 and 1 in the last three pictures and hides those before them. The units stay on,
  // so 0 still shows.
  for (auto digit = imageNums.rbegin(); digit != imageNums.rend(); ++digit, number /= 10) {
    (*digit)->SetActive(number > 0 || digit == imageNums.rbegin());
    (*digit)->SetSprite(spriteNums.at(number % 10));
  }
}

void Num_ShowScore::Bind(Binder& bind) {
  bind.Field("image", image).Field("sprite", sprite).Field("width", width).Field("lightSprite", lightSprite);
}

void Num_ShowScore::ShowScore(int value, bool showLight) {
  const std::string digits = std::to_string(value);
  for (size_t i = 0; i < image.size(); ++i) {
    image[i]->SetActive(i < digits.size());
    if (i >= digits.size()) continue;
    image[i]->SetSprite(sprite.at(digits[i] - '0'));
    // Three digits stand at -1, 0 and 1 widths, two at -0.5 and 0.5.
    const float place = static_cast<float>(i) - static_cast<float>(digits.size() - 1) / 2;
    image[i]->GetNode().SetLocalPosition({place * width, 0, 0});
  }
  lightSprite->SetAlpha(0);
  if (showLight) tween::Fade(lightSprite, 1, 0.2f).Yoyo(2);
}

}  // namespace torvane
