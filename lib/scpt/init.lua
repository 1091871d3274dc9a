-- The start-up script: run once when the program starts, before any data
-- file is read. Other script files are loaded from here with vosk_dofile;
-- handlers join the game's events with add_hook_script.
--
-- Numbers from the game are whole numbers: divide with //, test flags with
-- band and the other bit functions. Japanese text goes in long brackets
-- [=[ ... ]=], never in quotes: many of its characters end in a backslash.

-- TRUE when any bit of mask is set in word.
function has_flag(word, mask)
    if band(word, mask) ~= 0 then return TRUE end
    return FALSE
end

-- The title scripts show before a message of their own.
script_title = [=[スクリプト]=]
