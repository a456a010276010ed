/*
 * Keeps at most kMaxLines timestamped lines, dropping the oldest first, and saves them as one text
 * with each line ended by a carriage return.
 */
#include "game/board/TraceLog.h"

#include "engine/util/FileSystem.h"

#include <cstdio>

std::string FormatTraceStamp(const std::tm& when)
{
    char buffer[96];
    // tm_mon counts from 0 and tm_year from 1900, hence the +1 and +1900.
    std::snprintf(buffer, sizeof buffer, "<%02d.%02d.%d - %02d:%02d:%02d> ", when.tm_mday, when.tm_mon + 1,
                  when.tm_year + 1900, when.tm_hour, when.tm_min, when.tm_sec);
    return buffer;
}

void TraceLog::Write(const std::string& text)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The stamp uses local time.
    localtime_r(&now, &local);
    WriteAt(local, text);
}

void TraceLog::WriteAt(const std::tm& when, const std::string& text)
{
    _lines.push_back(FormatTraceStamp(when) + text);
    while (_lines.size() > kMaxLines)
        _lines.pop_front();
}

bool TraceLog::SaveTo(const std::string& path) const
{
    std::string text;
    for (const std::string& line : _lines)
        text += line + '\r';
    return WriteFileAtomically(path, text);
}
