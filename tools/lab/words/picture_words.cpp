// The word that takes a screenshot.
#include "lab/vocabulary.h"
#include "platform/desktop/drawing/image_files.h"
#include "platform/desktop/drawing/screenshots.h"

namespace lab {

// Registers a command that saves the current view as a PNG, and a failure to take or save the
// picture ends in a Fault.
void AddPictureWords(Vocabulary& words) {
  words.commands["shot"] = [](Player& player, Line& line) {
    // Made absolute so that a bare name such as a.png still has a parent folder for
    // create_directories.
    const std::filesystem::path file = std::filesystem::absolute(line.Word());
    if (player.Game().clock.frame == 0) player.Frames(1);
    if (!player.host.Find<platform::Screenshots>()) player.host.Provide<platform::Screenshots>();
    const Result<Bitmap> picture = player.host.Get<platform::Screenshots>().Take(player.Game());
    if (!picture) throw Fault(picture.Error());
    std::filesystem::create_directories(file.parent_path());
    const Result<> saved = platform::SavePng(*picture, file);
    if (!saved) throw Fault(saved.Error());
  };
}

}  // namespace lab
