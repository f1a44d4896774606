/*
 * Plays the mixer's commands through OpenAL, or does nothing when no device or context could be
 * had. Each update takes in the new commands, drops the voices that have ended, frees idle music,
 * and then starts or adjusts the voices left. Voices naming the same clip share one buffer, and a
 * voice waits with source 0 while that clip is decoded on another thread.
 */
#include "backends/desktop/Speaker.h"

#include <cstdlib>
#include <future>
#include <list>
#include <map>

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Content.h"

namespace {

constexpr size_t kMostVoices = 32;

struct Samples {
  // stb_vorbis allocates the samples with malloc, so they go back through free.
  std::unique_ptr<short, void (*)(void*)> data{nullptr, std::free};
  int frames = 0, channels = 0, rate = 0;
};

Samples Decode(const std::filesystem::path& path) {
  Samples samples;
  short* data = nullptr;
  samples.frames = stb_vorbis_decode_filename(path.c_str(), &samples.channels, &samples.rate, &data);
  // A file that cannot be opened or decoded gives a negative count; one with no frames is refused
  // too.
  if (samples.frames <= 0) throw ContentError(path.string() + ": not a sound");
  samples.data.reset(data);
  return samples;
}

// Where there is no device, the sound libraries say so in a screenful of lines that would bury the game's own.
ALCdevice* OpenDeviceQuietly() {
  // The duplicate keeps the real error stream, so that it can be put back once the device has been
  // tried.
  const int errors = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(errors, STDERR_FILENO);
  close(nowhere);
  close(errors);
  return device;
}

}  // namespace

class Speaker::Device {
 public:
  Device(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context);
  }
  ~Device() {
    // Sources go first, as OpenAL refuses to delete a buffer that a source still uses.
    Release([](const Voice&) { return true; });
    for (const auto& [name, clip] : clips_) alDeleteBuffers(1, &clip.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  void Update(const Mixer& mixer) {
    for (const AudioCommand& command : mixer.Commands()) {
      if (command.kind == AudioCommand::Kind::Stop) {
        // Also drops voices still waiting for their clip, which then never start.
        Release([&](const Voice& voice) { return voice.command.source == command.source; });
      } else if (voices_.size() < kMostVoices || command.loop) {
        // With 32 voices held, a new sound that plays once is dropped, but a loop is still let in.
        voices_.push_back({command});
      }
    }
    // Comes before ForgetIdleMusic, so that an ended voice neither counts as playing its clip nor
    // holds the buffer.
    Release(HasEnded);
    ForgetIdleMusic();
    for (Voice& voice : voices_) {
      // Worked out anew at each update, so a changed group volume reaches sounds already playing.
      const float gain = voice.command.volume * mixer.Volume(voice.command.group);
      voice.source == 0 ? StartWhenDecoded(voice, gain) : alSourcef(voice.source, AL_GAIN, gain);
    }
  }

 private:
  struct Voice {
    AudioCommand command;
    ALuint source = 0;  // none until its clip is decoded
  };
  struct Clip {
    std::future<Samples> decoding;
    ALuint buffer = 0;
    bool isMusic = false;
  };

  static bool HasEnded(const Voice& voice) {
    // A voice without a source counts as playing, or it would be removed while its clip is still
    // being decoded.
    ALint state = AL_PLAYING;
    if (voice.source != 0) alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
  }

  template <class Test>
  void Release(const Test& test) {
    voices_.remove_if([&](const Voice& voice) {
      if (!test(voice)) return false;
      if (voice.source != 0) alDeleteSources(1, &voice.source);
      return true;
    });
  }

  // A loop takes more memory than all the effects together.
  void ForgetIdleMusic() {
    std::erase_if(clips_, [this](const auto& entry) {
      const auto plays = [&](const Voice& voice) { return voice.command.clip == entry.first; };
      // `isMusic` is set only once a buffer exists, so a clip still decoding stays; destroying its
      // future would wait for the thread.
      if (!entry.second.isMusic || std::ranges::any_of(voices_, plays)) return false;
      alDeleteBuffers(1, &entry.second.buffer);
      return true;
    });
  }

  // Decoding runs beside the game, since a music loop takes many frames. Zero until it is done.
  ALuint BufferOf(const AudioClip& name) {
    Clip& clip = clips_[name];
    if (clip.buffer != 0) return clip.buffer;
    if (!clip.decoding.valid()) {
      clip.decoding = std::async(std::launch::async, Decode, Content::Locate("audio/" + name + ".ogg"));
    }
    if (clip.decoding.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) return 0;
    // A ContentError thrown while decoding comes out here, on the thread that called Update.
    const Samples samples = clip.decoding.get();
    alGenBuffers(1, &clip.buffer);
    // Frames count once for all channels: 1000 stereo frames are 1000 * 2 * 2 = 4000 bytes.
    alBufferData(clip.buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data.get(),
                 samples.frames * samples.channels * static_cast<int>(sizeof(short)), samples.rate);
    return clip.buffer;
  }

  void StartWhenDecoded(Voice& voice, float gain) {
    const ALuint buffer = BufferOf(voice.command.clip);
    if (buffer == 0) return;
    clips_[voice.command.clip].isMusic = voice.command.loop;
    alGenSources(1, &voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice.source, AL_LOOPING, voice.command.loop ? AL_TRUE : AL_FALSE);
    alSourcef(voice.source, AL_PITCH, voice.command.pitch);
    alSourcef(voice.source, AL_GAIN, gain);
    alSourcePlay(voice.source);
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<AudioClip, Clip> clips_;
  std::list<Voice> voices_;
};

Speaker::Speaker() {
  ALCdevice* device = OpenDeviceQuietly();
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (context) {
    device_ = std::make_unique<Device>(device, context);
    return;
  }
  // No Device was made to own it, so it is closed here.
  if (device) alcCloseDevice(device);
  Log::Info("Speaker => No sound device, so the game is silent");
}

Speaker::~Speaker() = default;

void Speaker::Update() {
  if (device_) device_->Update(PerRun<Mixer>());
}
