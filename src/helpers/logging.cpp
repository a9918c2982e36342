/*
 * Defines the categories declared in the header; their names let Qt's logging rules switch each
 * one separately.
 */
#include "helpers/logging.h"

Q_LOGGING_CATEGORY(lcApp, "tavolin.app")
Q_LOGGING_CATEGORY(lcDb, "tavolin.db")
Q_LOGGING_CATEGORY(lcApi, "tavolin.api")
Q_LOGGING_CATEGORY(lcStore, "tavolin.store")
Q_LOGGING_CATEGORY(lcLogic, "tavolin.logic")
Q_LOGGING_CATEGORY(lcPlayer, "tavolin.player")
Q_LOGGING_CATEGORY(lcUi, "tavolin.ui")
