/*
 * Starts the first load of each holder that is present and skips the null ones, so a caller that
 * has only some of them can use it too; no result is collected here.
 */
#include "presentation/screens/welcome/initial_blocs.h"

#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/catchup/catchup_cubit.h"
#include "logic/cubits/download/download_cubit.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "logic/cubits/watch/watching_cubit.h"

void initialBlocs(const CatalogueHolders &holders)
{
    if (holders.caty)
        holders.caty->add(InitialCatyEvent{});
    if (holders.favourites)
        holders.favourites->initialFavourites();
    if (holders.download)
        holders.download->initialSizeData();
    if (holders.watching)
        holders.watching->initialWatching();
    if (holders.catchup)
        holders.catchup->initialCatchUp();
}
