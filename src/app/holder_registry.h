#pragma once
// The state holders and the stores that screens receive, listed once. From the
// two lists below come the root's lazy slots, the App singleton's typed
// properties and their accessors. A new holder is one line in
// TAVOLIN_STATE_HOLDERS plus how it is made (a MyApp::make overload, which the
// compiler asks for); a new store is one line in TAVOLIN_SHARED_STORES plus the
// MyApp::store overload that hands it out.
#include "logic/blocs/auth/auth_bloc.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/catchup/catchup_cubit.h"
#include "logic/cubits/download/download_cubit.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "logic/cubits/parental/parental_session.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "repository/api/iptv_api.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/locale/auth_locale.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/catalogue_search.h"
#include "repository/locale/guide_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/recent_locale.h"
#include "repository/locale/serie_locale.h"
#include "repository/locale/watching_locale.h"

#include <functional>
#include <memory>
#include <type_traits>

// X(Type, name): the holder's class and the name screens know it by (App.name, and the
// view-models' property of that type), in the order the root provides them.
#define TAVOLIN_STATE_HOLDERS(X)                                                                                       \
    X(AuthBloc, auth)                                                                                                  \
    X(DownloadCubit, download)                                                                                         \
    X(SettingsCubit, settings)                                                                                         \
    X(WatchingCubit, watching)                                                                                         \
    X(FavoritesCubit, favorites)                                                                                       \
    X(CatyBloc, caty)                                                                                                  \
    X(CatchupCubit, catchup)                                                                                           \
    X(ParentalSession, parental)

// X(Type, name): stores the screens read themselves (the saved accounts, the
// preferences, the catalogue stores, the provider client for the short guide
// and the details, the continue-watching entries). They are made at start-up with the other shared instances.
#define TAVOLIN_SHARED_STORES(X)                                                                                       \
    X(AuthLocale, accounts)                                                                                            \
    X(SharedPreferService, prefs)                                                                                      \
    X(LiveLocale, liveLocale)                                                                                          \
    X(MoviesLocale, moviesLocale)                                                                                      \
    X(SerieLocale, serieLocale)                                                                                        \
    X(FavoriteLocale, favoriteLocale)                                                                                  \
    X(RecentLocale, recentLocale)                                                                                      \
    X(IpTvApi, iptv)                                                                                                   \
    X(WatchingLocale, watchingStore)                                                                                   \
    X(GuideLocale, guideLocale)                                                                                        \
    X(CatalogueSearch, catalogueSearch)

/// @brief One object made on first use and kept until the slot goes away.
template <class T> class LazySlot {
public:
    using Factory = std::function<std::unique_ptr<T>()>;
    LazySlot() = default;
    explicit LazySlot(Factory factory)
        : m_factory(std::move(factory))
    {
    }
    void setFactory(Factory factory) { m_factory = std::move(factory); }
    T *get()
    {
        if (!m_instance && m_factory)
            m_instance = m_factory();
        return m_instance.get();
    }
    bool isCreated() const { return m_instance != nullptr; }
    void reset() { m_instance.reset(); }

private:
    Factory m_factory;
    std::unique_ptr<T> m_instance;
};

/// @brief The state holders of the root, one typed slot each, each made on its first lookup.
class HolderRegistry {
public:
    /// `make(std::type_identity<T>{})` returns a new holder of type T; it runs at T's first lookup.
    template <class Make> explicit HolderRegistry(Make make)
    {
#define TAVOLIN_HOLDER_FACTORY(Type, name)                                                                             \
    m_##name.setFactory([make]() -> std::unique_ptr<Type> { return make(std::type_identity<Type>{}); });
        TAVOLIN_STATE_HOLDERS(TAVOLIN_HOLDER_FACTORY)
#undef TAVOLIN_HOLDER_FACTORY
    }
    HolderRegistry(const HolderRegistry &) = delete;
    HolderRegistry &operator=(const HolderRegistry &) = delete;

    /// The holder of type T, made now if needed. Only listed types compile.
    template <class T> T *get() { return slot(std::type_identity<T>{}).get(); }
    template <class T> bool isCreated() const { return slot(std::type_identity<T>{}).isCreated(); }

private:
    // Members go down in reverse order of the list: holders later in it may lean on earlier ones.
#define TAVOLIN_HOLDER_SLOT(Type, name)                                                                                \
    LazySlot<Type> m_##name;                                                                                           \
    LazySlot<Type> &slot(std::type_identity<Type>) { return m_##name; }                                                \
    const LazySlot<Type> &slot(std::type_identity<Type>) const { return m_##name; }
    TAVOLIN_STATE_HOLDERS(TAVOLIN_HOLDER_SLOT)
#undef TAVOLIN_HOLDER_SLOT
};
