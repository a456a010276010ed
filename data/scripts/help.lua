-- The help screen: its boards play while it is shown. Its button stops them
-- and goes on to what the screen was opened for: "Back" to the menu, or
-- "Continue" on a profile's first voyage, which it carries on. "Credits"
-- shows the credits, which lead back here.

local afterHelp = nil

-- Shows the help; then (after its button) runs the action, or returns to
-- the menu.
function ShowHelp(action)
    afterHelp = action
    GoTo("Help", "OnHelpShown")
end

function OnHelpShown()
    if afterHelp ~= nil then
        Tell("Help", "Back", "SetText", "#Continue")
    else
        Tell("Help", "Back", "SetText", "#Back")
    end
    Tell("Help", "Show", "Start")
end

function PrepareHelp()
    FindWidget("Help", "Title"):setColor(Color(255, 222, 150, 255))
end

function HelpHandler(message)
    if IsFading() then
        return
    end
    if IsPressed(message, "Back") or message:getPublisher() == "Escape" then
        Tell("Help", "Show", "Stop")
        local action = afterHelp
        afterHelp = nil
        if action ~= nil then
            action()
        else
            GoTo("MainMenu", "OnMainMenuShown")
        end
    elseif IsPressed(message, "Credits") then
        Tell("Help", "Show", "Stop")
        ShowCredits(function()
            GoTo("Help", "OnHelpShown")
        end, "#Back")
    end
end
