-- The credits: the roll behind the arch over the sea. Opened from the help
-- screen, whose button they lead back to, and after the closing pages of a
-- won cycle, when their button carries on to the map.

local afterCredits = nil

-- The credits' screen is loaded the first time it is shown, not at the
-- start: from the moment it is built its roll keeps fifteen fish swimming
-- and two rainbows burning, for the rest of the run. False when its file
-- could not be used (the player is told which).
local function CreditsLoaded()
    if GUI:getLayer("Credits") == nil then
        GUI:LoadLayers("gui\\Credits.xml")
    end
    return GUI:getLayer("Credits") ~= nil
end

-- Shows the roll from its start; afterwards runs when the player goes on,
-- by the button captioned with the string id caption ("#Back" or
-- "#Continue"), or at once when the credits cannot be shown.
function ShowCredits(afterwards, caption)
    if not CreditsLoaded() then
        afterwards()
        return
    end
    if GoTo("Credits", "OnCreditsShown") then
        afterCredits = afterwards
        Tell("Credits", "GoOn", "SetText", caption)
    end
end

-- At full black: the roll starts again.
function OnCreditsShown()
    Tell("Credits", "1Roll", "Reset")
end

function CreditsHandler(message)
    local sender = message:getPublisher()
    if IsPressed(message, "GoOn") or sender == "Escape" or sender == "Enter" then
        if afterCredits == nil or IsFading() then
            return
        end
        local afterwards = afterCredits
        afterCredits = nil
        afterwards()
    end
end
