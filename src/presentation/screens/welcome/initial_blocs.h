#pragma once
// The first loads of the catalogue state holders. The home screen starts them when
// it opens, and the settings screen again once the catalogue has been deleted, so
// every screen reads the store afresh.

class CatyBloc;
class FavoritesCubit;
class DownloadCubit;
class WatchingCubit;
class CatchupCubit;

/// The catalogue state holders a first load is started on; any of them may be missing.
struct CatalogueHolders {
    CatyBloc *caty = nullptr;
    FavoritesCubit *favourites = nullptr;
    DownloadCubit *download = nullptr;
    WatchingCubit *watching = nullptr;
    CatchupCubit *catchup = nullptr;
};

/// Starts the loads in this order without waiting for any: categories, favourites,
/// section counts, continue-watching list, catch-up categories.
void initialBlocs(const CatalogueHolders &holders);
