#pragma once
// The small interfaces through which the game reaches the device. Every one has a native or web
// implementation and a test double; the game never touches the DOM, a file path, the wall clock or a
// global random engine itself.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BuildConfig.h"
#include "platform/Callback.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"

namespace platform {

class AppInfo {
  public:
    virtual ~AppInfo() = default;
    virtual std::string version() const = 0;
    virtual std::string productName() const = 0;
    // Opens a link in the system browser (a new tab on the web).
    virtual void openLink(std::string_view url) = 0;
    // Ends the application (on the web: the page says the game has ended and offers a restart).
    virtual void quit() = 0;
    // A diagnostic line for developers (the browser console, stderr natively); never shown to the player.
    virtual void debugLog(std::string_view line) = 0;
    // Starts the application afresh (on the web: reloads the page), e.g. to take the saves back from
    // another tab.
    virtual void reload() = 0;
};

// Files under the application's persistent data directory. Paths are relative to it and always
// built by the game itself ("Config/save_1"), never taken from the player.
class Storage {
  public:
    virtual ~Storage() = default;
    virtual bool createDirectory(std::string_view path) = 0;
    virtual bool exists(std::string_view path) const = 0;
    virtual std::optional<std::string> read(std::string_view path) const = 0;
    virtual bool remove(std::string_view path) = 0;
    // Replaces the whole file so that an interrupted write leaves the previous content intact
    // (temporary file, flush, rename). False when it could not be written.
    virtual bool writeAtomically(std::string_view path, std::string_view bytes) = 0;
    // writeAtomically from a buffer the storage may keep as the file instead of copying it; `bytes`
    // then comes back holding another buffer, of no particular content, for the caller's next write.
    // A storage that copies leaves `bytes` as it was.
    virtual bool writeAtomicallyTaking(std::string_view path, std::string& bytes) {
        return writeAtomically(path, bytes);
    }
    // Makes `to` a whole copy of the file `from`, replacing what it held as writeAtomically does; false
    // when `from` is missing or the copy could not be made (`to` then holds what it held). A storage
    // that can give the same bytes a second name does so (a hard link, a shared buffer): a slot turns
    // into its backup this way every month without its bytes being written again.
    virtual bool copyAtomically(std::string_view from, std::string_view to) {
        const auto bytes = read(from);
        return bytes && writeAtomically(to, *bytes);
    }

    // Every write joins the storage's current batch; the writes of a batch reach lasting storage
    // together, or not at all. writeBatch() names the batch the latest write joined, so the game can
    // tell the player a save was stored only once it was. Natively a write is on the disk when it
    // returns: every batch is stored at once.
    enum class BatchState : uint8_t {
        Stored,
        Pending,
        Failed,  // refused (a full disk, a quota): the writes are not kept
        Lost,    // dropped unwritten (another tab took the saves over)
    };
    virtual uint64_t writeBatch() const { return 0; }
    virtual BatchState batchState(uint64_t batch) const {
        (void)batch;
        return BatchState::Stored;
    }
    // False when nothing outlives the page: no lasting storage was to be had (none in this browser,
    // refused, or it did not answer in time). The game still plays on what it keeps in memory.
    virtual bool lasting() const { return true; }
    // The lasting storage answered after the game had started without it: a restart would use it.
    virtual bool answeredLate() const { return false; }

    // Where the last writes stand once they have left the game. Natively a write is on the disk when
    // writeAtomically returns; the browser copies it into its database afterwards, and that can fail.
    enum class State : uint8_t {
        Saved,
        Saving,
        Failed,
        TakenOver,  // the game was opened again in another tab, which writes from now on; this one does not
    };
    virtual State state() const { return State::Saved; }
    // How many failing streaks there have been so far: the game warns once per streak.
    virtual uint32_t failedStreaks() const { return 0; }
    // True when the saves may be cleared by the browser (persistence refused and the game not
    // installed), so the player should keep an exported copy.
    virtual bool mayBeCleared() const { return false; }
};

// Save files that leave the game's folder or come into it: an exported copy offered to the player (a
// download, or the share sheet where the phone has one), and a file the player picks to import.
class SaveFiles {
  public:
    using Handed = platform::Callback<void(bool handed)>;
    virtual ~SaveFiles() = default;
    // `handed` runs once the file has left the game's hands: true when the browser took it (a
    // download began, the share sheet passed it on) or it was written, false when it was not (a share
    // the player cancelled, a write that failed). It may run before offer returns.
    virtual void offer(std::string_view fileName, std::string_view bytes, Handed handed) = 0;
    // Asks the player for a file; `picked` runs later with its whole content, or never if the player
    // cancels.
    virtual void pick(platform::Callback<void(std::string bytes)> picked) = 0;
};

// Advertising placements. The built-in implementation is an in-game sponsor overlay; a real network
// plugs in behind the same calls.
class Ads {
  public:
    virtual ~Ads() = default;
    virtual void showInterstitial() = 0;
    // Plays a rewarded video; `watched` runs only if it was watched to the end.
    virtual void showRewarded(platform::Callback<void()> watched) = 0;
    // The banner along the bottom of every screen. Showing it again after a hide puts it back where it
    // was; once removed (the player closed it) it stays away for the rest of the run.
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void removeBanner() = 0;
};

// An account of the sign-in platform: the name it shows and the platform-wide id that the minors'
// compliance check is made for.
struct Account {
    std::string displayName;
    std::string unionId;
};

// The sign-in platform and its minors' play-time compliance check. Answers come back later, on the
// game's own thread, through the function each call was given.
class Login {
  public:
    struct ComplianceOptions {
        bool offerAccountSwitch = false;  // in the check's own dialogs
        bool reportAgeRange = true;
    };
    // No account and an empty error: nobody is signed in. A non-empty error: the lookup failed.
    using AccountAnswer = platform::Callback<void(std::optional<Account> account, std::string_view error)>;
    // An empty error: signed in.
    using LoginAnswer = platform::Callback<void(std::string_view error)>;
    using ComplianceHandler = platform::Callback<void(int32_t code, std::string_view errorMsg)>;

    virtual ~Login() = default;
    virtual void init(std::string_view clientId, std::string_view clientToken, ComplianceOptions options) = 0;
    virtual void setComplianceHandler(ComplianceHandler handler) = 0;
    virtual void currentAccount(AccountAnswer answer) = 0;
    // Shows the platform's own sign-in dialog.
    virtual void login(std::vector<std::string> scopes, LoginAnswer answer) = 0;
    virtual void logout() = 0;
    // The result reaches the compliance handler.
    virtual void startCompliance(std::string_view unionId) = 0;
    // The platform's name as the player knows it.
    virtual std::string platformName() const = 0;
};

// Background music and sound effects. Volumes run from 0 (silent) to 1 and are not saved.
class Audio {
  public:
    virtual ~Audio() = default;
    virtual void setMusicVolume(double volume) = 0;
    virtual void setEffectVolume(double volume) = 0;
};

// The game guide's long texts, one per page. Natively they are built into the game and answered at
// once; the web page keeps them out of the module, which every player downloads before the start
// screen, and fetches them from the site when asked, so they answer later, or answer nothing when they
// could not be had (offline before the site was kept on the device). Every answer is whole, valid
// UTF-8.
enum class GuidePage : uint8_t {
    Basics,  // how the game plays: guide.txt
    More,    // fast-forward, the reminders, saves, backups, export, the tree and the chart, achievements
};
inline constexpr int kGuidePages = 2;

class GuideText {
  public:
    using Answer = platform::Callback<void(std::optional<std::string_view> text)>;
    virtual ~GuideText() = default;
    // `answer` runs once, with the page's text or with nothing; asking again after nothing tries
    // again. An answer still on its way when the game ends is dropped.
    virtual void load(GuidePage page, Answer answer) = 0;
};

struct Services {
    Random& random;
    Scheduler& scheduler;
    AppInfo& app;
    Storage& storage;
    Ads& ads;
    Audio& audio;
    Login& login;
    const BuildConfig& config;
    SaveFiles& saveFiles;
    GuideText& guide;
};

}  // namespace platform
