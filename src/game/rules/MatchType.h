#pragma once

/// `GameConfig::gameType`. A carnival is a battle with `GameConfig::isBossMode` set.
namespace MatchType {
enum Value : int { Survival = 1, Battle = 2, Party = 3 };
}

/// What the loading screen can load. Every id above `Main` is a match.
namespace MapId {
enum Value : int { BackToLobby = 0, Main = 1, Ocean = 1001, Volcano = 1002, Survival = 1003, Party = 1004 };
}

/// Where music is wanted: the argument of `MyGlobal::GetBgMusic`.
namespace MusicSeat {
enum Value : int { Lobby = 1, Battle = 2, Party = 3, Survival = 4, Carnival = 5 };
}

/// A party league, and the ticket that enters it.
namespace LeagueType {
enum Value : int { None = 0, Bronze = 1, Silver = 2, Gold = 3 };
}
