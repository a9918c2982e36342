#pragma once
// Playlists for tests and the demo: the catalogue's live channels (and a few of
// its movies) as the provider's own playlist ("/get.php", m3u_plus), and a
// plain ".m3u" that carries the quirks real playlists have.
#include "demo/provider_catalogue.h"

#include <memory>

/// @brief Serves the playlists of a catalogue on a test provider.
class ProviderPlaylists {
public:
    static constexpr const char *kGetPath = "/get.php";
    static constexpr const char *kQuirksPath = "/playlists/quirks.m3u";
    /// The guide the quirky playlist's header names: XMLTV for two of its channels, one
    /// by its tvg-id ("news.example") and one by its tvg-name ("Kids"), around the time asked.
    static constexpr const char *kQuirksGuidePath = "/playlists/guide.xml";
    /// How many of the catalogue's movies the provider's playlist also lists.
    static constexpr int kMoviesListed = 5;

    /// Installs both routes. get.php checks the catalogue's credentials (401 otherwise).
    static void install(TestProvider &provider, std::shared_ptr<const ProviderCatalogue> catalogue);

    /// The provider's playlist: a header with its guide address, then every live
    /// channel with tvg-id, tvg-name, tvg-logo, group-title and the archive days of
    /// channels that keep one, then kMoviesListed movies in the movie form.
    static QByteArray providerPlaylist(const ProviderCatalogue &catalogue, const QString &baseUrl);
    /// The group a live channel is listed under in providerPlaylist.
    static QString liveGroup(const ProviderCatalogue &catalogue, int index);
    /// A small playlist with the quirks of real ones (see the test of the reader for
    /// what each line exercises). Its entries, in order, are named by quirkNames().
    static QByteArray quirkyPlaylist(const QString &baseUrl);
    static QStringList quirkNames();
    /// The quirky playlist's guide at `now` (UTC seconds): four programmes of half an
    /// hour per channel, the first starting an hour before now, titled "<channel> <n>".
    static QByteArray quirksGuide(qint64 now);
};
