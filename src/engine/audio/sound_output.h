#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvane {

/// Where sound goes. Clips go by their names in assets/sounds; case matters.
class SoundOutput {
 public:
  explicit SoundOutput(std::string folder) : folder(std::move(folder)) {}
  virtual ~SoundOutput() = default;

  bool HasClip(std::string_view clip) const;

  /// Plays the clip once, over whatever is playing. A `volume` above 1 amplifies as far as the clip allows
  /// without distortion. `source` is any number by which Stop() can find it. False when there is no such
  /// clip.
  virtual bool PlayOneShot(std::string_view clip, float volume = 1, int source = 0) = 0;
  /// Silences everything that was played on `source`.
  virtual void Stop(int source) = 0;

  /// Loops the clip in place of the current music. False when there is no such clip.
  virtual bool PlayMusic(std::string_view clip) = 0;
  /// From 0 to 1.
  virtual void SetMusicVolume(float volume) = 0;

  /// Holds effects and music where they are while the app is away.
  virtual void SetPaused(bool paused) = 0;

 protected:
  std::string ClipPath(std::string_view clip) const;

 private:
  std::string folder;
};

/// Makes no sound, but remembers what it was asked to play.
class RecordingSoundOutput final : public SoundOutput {
 public:
  struct Shot {
    std::string clip;
    float volume = 1;
    int source = 0;
    bool stopped = false;
    /// Seconds of frames since launch when it began.
    double at = 0;
  };

  using SoundOutput::SoundOutput;

  bool PlayOneShot(std::string_view clip, float volume = 1, int source = 0) override;
  void Stop(int source) override;
  bool PlayMusic(std::string_view clip) override;
  void SetMusicVolume(float volume) override { musicVolume = volume; }
  void SetPaused(bool value) override { paused = value; }

  std::vector<Shot> played;
  /// Clips that were asked for and do not exist.
  std::vector<std::string> missing;
  std::string music;
  float musicVolume = 1;
  bool paused = false;

 private:
  bool CheckClip(std::string_view clip);
};

}  // namespace torvane
