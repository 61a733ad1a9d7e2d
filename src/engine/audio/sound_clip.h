#pragma once

#include "engine/prelude.h"

namespace engine {

// An Ogg Vorbis file. Its length is known without decoding it.
class SoundClip : public Asset {
 public:
  static void Describe(Type<SoundClip>& type) { type.Files({".ogg"}); }
  Result<> Decode(std::string bytes) override;

  float Length() const { return length; }  // seconds
  const std::shared_ptr<const std::string>& File() const { return file; }

 private:
  std::shared_ptr<const std::string> file;
  float length = 0;
};

}  // namespace engine
