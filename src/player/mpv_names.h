#pragma once
// Every mpv option, property and command name the player uses, in one place,
// so a rename in a later mpv is one edit and a typo cannot hide in a string.
namespace MpvName {

// Options set before the player starts.
inline constexpr const char *Vo = "vo";
inline constexpr const char *Ao = "ao";
inline constexpr const char *AudioFallbackToNull = "audio-fallback-to-null";
inline constexpr const char *Hwdec = "hwdec";
inline constexpr const char *UserAgent = "user-agent";
inline constexpr const char *Ytdl = "ytdl";
inline constexpr const char *YtdlFormat = "ytdl-format";
inline constexpr const char *Idle = "idle";
inline constexpr const char *KeepOpen = "keep-open";
inline constexpr const char *Terminal = "terminal";
inline constexpr const char *InputDefaultBindings = "input-default-bindings";
inline constexpr const char *InputVoKeyboard = "input-vo-keyboard";
inline constexpr const char *Osc = "osc";
inline constexpr const char *OsdLevel = "osd-level";
inline constexpr const char *Config = "config";
inline constexpr const char *LoadScripts = "load-scripts";
inline constexpr const char *StopScreensaver = "stop-screensaver";
inline constexpr const char *Scale = "scale";
inline constexpr const char *Dscale = "dscale";
inline constexpr const char *Cscale = "cscale";
inline constexpr const char *VideoTimingOffset = "video-timing-offset";
inline constexpr const char *ScriptOpts = "script-opts";
inline constexpr const char *NetworkTimeout = "network-timeout";
inline constexpr const char *DemuxerLavfOptions = "demuxer-lavf-o";

// Subtitle look.
inline constexpr const char *SubVisibility = "sub-visibility";
// mpv reads colours in hex with the alpha first, as #AARRGGBB, so #80000000 is half-transparent
// black.
inline constexpr const char *SubColor = "sub-color";
inline constexpr const char *SubFontSize = "sub-font-size";
inline constexpr const char *SubBackColor = "sub-back-color";
inline constexpr const char *SubBorderSize = "sub-border-size";
inline constexpr const char *SubShadowOffset = "sub-shadow-offset";
inline constexpr const char *SubMarginX = "sub-margin-x";
inline constexpr const char *SubMarginY = "sub-margin-y";
inline constexpr const char *SubAlignX = "sub-align-x";
inline constexpr const char *SubAlignY = "sub-align-y";
inline constexpr const char *SubScaleByWindow = "sub-scale-by-window";
inline constexpr const char *SubUseMargins = "sub-use-margins";

// Properties observed or set while playing.
inline constexpr const char *Pause = "pause";
// In seconds, like duration; neither has a value while no file is loaded.
inline constexpr const char *TimePos = "time-pos";
inline constexpr const char *Duration = "duration";
inline constexpr const char *Volume = "volume";
// Separate from pause: this one tells that playback waits for data, not that someone paused it.
inline constexpr const char *PausedForCache = "paused-for-cache";
// A position on the item's timeline, not an amount: with a value of 95 and time-pos at 80, about
// 15 seconds lie ahead in the cache.
inline constexpr const char *DemuxerCacheTime = "demuxer-cache-time";
inline constexpr const char *TrackList = "track-list";
// aid and sid take a track's id, or "no" to turn that kind of track off.
inline constexpr const char *Aid = "aid";
inline constexpr const char *Sid = "sid";
inline constexpr const char *VideoAspectOverride = "video-aspect-override";

// Members of a track-list entry.
inline constexpr const char *TrackId = "id";
// Numbered separately for each type, so an audio and a subtitle track can both have id 1; the type
// is needed to tell them apart.
inline constexpr const char *TrackType = "type";
// Title and language are absent from the entry when the stream gives none.
inline constexpr const char *TrackTitle = "title";
inline constexpr const char *TrackLang = "lang";
inline constexpr const char *TrackSelected = "selected";
// This and the next are values of the "type" member, not member names.
inline constexpr const char *TrackTypeAudio = "audio";
inline constexpr const char *TrackTypeSub = "sub";

// Commands.
inline constexpr const char *LoadFile = "loadfile";
inline constexpr const char *Stop = "stop";
// Moves relative to the current position unless a flag such as "absolute" is given.
inline constexpr const char *Seek = "seek";
// Steps a property to its next value; on a yes/no property such as pause it acts as a toggle.
inline constexpr const char *Cycle = "cycle";
// Member of a loadfile reply.
inline constexpr const char *PlaylistEntryId = "playlist_entry_id";
// A loadfile flag: the new item takes the place of the current one instead of being queued.
inline constexpr const char *Replace = "replace";
inline constexpr const char *Absolute = "absolute";
// mpv spells yes/no options this way in string form, not as true and false.
inline constexpr const char *No = "no";
inline constexpr const char *Yes = "yes";

// Option values.
inline constexpr const char *VoLibmpv = "libmpv";
// The text "null", mpv's name for an output that discards what it gets, not a null pointer.
inline constexpr const char *Null = "null";
inline constexpr const char *HwdecAutoSafe = "auto-safe";
inline constexpr const char *Auto = "auto";

// Prefixes of addresses mpv understands.
inline constexpr const char *YtdlPrefix = "ytdl://";

} // namespace MpvName
