-- The world map: the way to the levels and back to the menu.

local function TellMap(command)
    Tell("Map", "Map", command)
end

-- Starts the level chosen on the map. The board's screen is not there yet:
-- the page that says so stands in for it.
function StartChosenLevel()
    Sound:FadeOutTagTracks("Map", 1.0)
    StartStageLevel()
end

local function StartMapMusic()
    Sound:FadeOutTagTracks("Menu", 1.0)
    Sound:FadeInTrack("Map", 2.0, true)
end

-- A won cycle (Troy's last level won, the profile back in the first
-- country) ends on the way to the map: the closing pages, the credits, and
-- then the map, which raises the island's title and puts out the
-- waypoints of the cycle. A profile whose cycle was won in a run that ended
-- before the map sees them on its next way to the map.
local function ThroughTheEnding(showMap)
    if not gameInfo:getWin() then
        showMap()
        return
    end
    -- The pages and the credits play over the menu's music.
    Sound:FadeOutTagTracks("Stage", 1.0)
    Sound:FadeInTrack("menu", 2.0, true)
    ShowClosingPages(function()
        ShowCredits(showMap, "#Continue")
    end)
end

-- Once the map stands: the corner tip, and the island's title at the end of
-- a won cycle (which clears the win).
function OnMapShown()
    TellMap("ShowArtefactTip")
    if gameInfo:getWin() then
        TellMap("VelmoraAscendant")
    end
end

-- From the menu: the flag and the text on the player's level.
function OnMapFromMenu()
    TellMap("HideArtefactTip")
    TellMap("InitFlagPos")
    TellMap("InitAboutText")
    StartMapMusic()
end

function ShowMap()
    ThroughTheEnding(function()
        GoTo("Map", "OnMapFromMenu", OnMapShown)
    end)
end

-- After a won level: the next level's symbol waits for the flag, which
-- sails there once the map stands.
function OnMapAfterLevel()
    TellMap("HideArtefactTip")
    TellMap("EnableFlagMover")
    StartMapMusic()
end

local function OnMapShownAfterLevel()
    TellMap("MoveFlag")
    OnMapShown()
end

function ShowMapAfterLevel()
    ThroughTheEnding(function()
        GoTo("Map", "OnMapAfterLevel", OnMapShownAfterLevel)
    end)
end

-- After the last life: once the map stands, the flag walks back through the
-- lost country, which starts again from its first level.
function OnMapAfterGameOver()
    TellMap("HideArtefactTip")
    TellMap("InitAboutText")
    StartMapMusic()
end

local function OnMapShownAfterGameOver()
    TellMap("DestroyCountryProgress")
end

function ShowMapAfterGameOver()
    GoTo("Map", "OnMapAfterGameOver", OnMapShownAfterGameOver)
end

function OnMapLeftForMenu()
    Sound:FadeOutTagTracks("Map", 1.0)
    Sound:FadeInTrack("menu", 2.0, true)
    OnMainMenuShown()
end

function MapHandler(message)
    if IsPressed(message, "Play") then
        StartChosenLevel()
    elseif message:getPublisher() == "GoToArtefactScreen" then
        ShowShieldFromMap()
    elseif IsPressed(message, "Menu") or message:getPublisher() == "Escape" then
        gameInfo:Save()
        GoTo("MainMenu", "OnMapLeftForMenu")
    end
end
