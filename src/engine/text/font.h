#pragma once

#include <unordered_map>

#include "engine/prelude.h"

namespace engine {

class Typeface;

// A rim around letters. Content may write just the colour.
struct Outline {
  static void Describe(Type<Outline>& type);

  Color color = Color::Clear();
  float width = 0.07f;  // as a fraction of the text's size
};

// A look for text. Each character comes from the first family that has it, then from `fallback`,
// then from whatever the device has. No file is opened until a text needs it.
class Font : public Asset {
 public:
  static void Describe(Type<Font>& type);

  // For labels that name none.
  static const Font& Default();

  // Null when no face has the character.
  Typeface* FaceFor(char32_t character) const;

  List<std::string> families;
  bool bold = false;
  Ref<Font> fallback;
  Color color;  // multiplies the label's
  Outline outline;

 private:
  Typeface* FindFace(char32_t character) const;
  Typeface* FaceOf(const std::string& family) const;

  mutable Table<Typeface*> familyFaces;
  mutable std::unordered_map<char32_t, Typeface*> faces;
};

}  // namespace engine
