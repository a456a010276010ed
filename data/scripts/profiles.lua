-- The profile screen: a list of the saved players, a new name typed into
-- the edit box, and the chosen player made active or deleted.

-- The names the list box holds now, so that it can be emptied again.
local listed = {}
local listedCount = 0
local toDelete = ""
-- Opened by Play without a player: a player created or chosen goes on to
-- play rather than back to the menu.
local openedForPlay = false

-- Fills the list from the game state and selects the active player.
local function FillList()
    for i = 1, listedCount do
        Tell("Profiles", "ProfileList", "Delete", listed[i])
    end
    listed = {}
    listedCount = gameInfo:getNumberOfPlayers()
    for i = 1, listedCount do
        listed[i] = gameInfo:getPlayerName(i - 1)
        Tell("Profiles", "ProfileList", "Add", listed[i])
    end
    if HasActivePlayer() then
        Tell("Profiles", "ProfileList", "Set", gameInfo:getName())
    elseif listedCount > 0 then
        Tell("Profiles", "ProfileList", "Set", listed[1])
    end
    Tell("Profiles", "ProfileList", "UpdateButtons")
    local any = listedCount > 0 and 1 or 0
    Tell("Profiles", "Choose", "Active", any)
    Tell("Profiles", "Delete", "Active", any)
end

-- The line under the title: the active player, or a note (a string id).
local function ShowStatus(noteId)
    local note = noteId
    if note == nil and not HasActivePlayer() then
        note = listedCount > 0 and "ChooseOrCreate" or "ListEmpty"
    end
    Show("Profiles", "0StatusLabel", note == nil)
    Show("Profiles", "0StatusName", note == nil)
    Show("Profiles", "0StatusNote", note ~= nil)
    if note == nil then
        Tell("Profiles", "0StatusName", "SetString", gameInfo:getName())
    else
        Tell("Profiles", "0StatusNote", "SetString", "#" .. note)
    end
end

-- forPlay: opened by Play, which a player created or chosen then carries on.
function ShowProfiles(forPlay)
    if GoTo("Profiles", "OnProfilesShown") then
        openedForPlay = forPlay == true
    end
end

-- The chosen or new player goes on to play when Play opened the screen,
-- else back to the menu.
local function GoOn()
    if IsFading() then
        return
    end
    if openedForPlay then
        openedForPlay = false
        GoOnTheVoyage()
    else
        GoTo("MainMenu", "OnMainMenuShown")
    end
end

-- Cross handler: the screen is filled while it is still black.
function OnProfilesShown()
    Tell("Profiles", "NewName", "Clear")
    FillList()
    ShowStatus(nil)
end

function PrepareProfiles()
    Ink("Profiles", "Title", "0StatusLabel", "0StatusNote", "NewPlayerLabel", "NewName")
    Ink("DeleteProfile", "ConfirmText", "Note")
end

-- The name typed so far, without blanks at its end.
local function TypedName()
    local name = Ask("Profiles", "NewName", "Text")
    return (string.gsub(name, "%s+$", ""))
end

local function CreatePlayer()
    local name = TypedName()
    if name == "" then
        ShowStatus("TypeAName")
        return
    end
    if gameInfo:isPlayerExist(name) then
        ShowStatus("NameTaken")
        return
    end
    -- A new player becomes the active one.
    gameInfo:AddNewPlayer(name)
    gameInfo:Save()
    Tell("Profiles", "NewName", "Clear")
    FillList()
    ShowStatus(nil)
    if openedForPlay then
        GoOn()
    end
end

local function SelectedName()
    return Ask("Profiles", "ProfileList", "CurrentItem")
end

local function ChoosePlayer()
    local name = SelectedName()
    if name == "" or not gameInfo:isPlayerExist(name) then
        return
    end
    gameInfo:setActivePlayer(name)
    gameInfo:Save()
    GoOn()
end

local function AskToDelete()
    local name = SelectedName()
    if name == "" or not gameInfo:isPlayerExist(name) then
        return
    end
    toDelete = name
    Tell("DeleteProfile", "Who", "SetString", name)
    OpenDialog("DeleteProfile")
end

function ProfilesHandler(message)
    local sender = message:getPublisher()
    if IsPressed(message, "Create") or IsPressed(message, "Ok") then
        CreatePlayer()
    elseif IsPressed(message, "Choose") then
        ChoosePlayer()
    elseif sender == "ProfileList" and message:getData() == "DoubleClick" then
        ChoosePlayer()
    elseif IsPressed(message, "Delete") then
        AskToDelete()
    elseif IsPressed(message, "ListUp") then
        Tell("Profiles", "ProfileList", "ScrollUp")
    elseif IsPressed(message, "ListDown") then
        Tell("Profiles", "ProfileList", "ScrollDown")
    elseif IsPressed(message, "Back") or sender == "Escape" then
        if GoTo("MainMenu", "OnMainMenuShown") then
            openedForPlay = false
        end
    end
end

function DeleteProfileHandler(message)
    local sender = message:getPublisher()
    if IsPressed(message, "Yes") then
        local wasActive = gameInfo:getName() == toDelete
        gameInfo:DeletePlayer(toDelete)
        if wasActive then
            -- Another saved player takes over, or none is active.
            gameInfo:setActivePlayer(gameInfo:getPlayerName(0))
        end
        gameInfo:Save()
        CloseDialog()
        FillList()
        ShowStatus(nil)
    elseif IsPressed(message, "No") or sender == "Escape" then
        CloseDialog()
    end
end
