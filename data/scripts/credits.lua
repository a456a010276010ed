-- The credits: the roll behind the arch over the sea. Opened from the help
-- screen, whose button they lead back to, and after the closing pages of a
-- won cycle, when their button carries on to the map.

local afterCredits = nil

-- Shows the roll from its start; afterwards runs when the player goes on,
-- by the button captioned with the string id caption ("#Back" or
-- "#Continue").
function ShowCredits(afterwards, caption)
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
