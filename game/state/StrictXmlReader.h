#pragma once

// Attribute readers of the game state's files. An int is read as C's "%d"
// reads it (blanks, a sign, decimal digits; what follows is left: "12abc" is
// 12), a float as "%f" reads it ("100px" is 100); a bool is such an int being
// non-zero. An attribute that is absent, that starts with no number, or
// whose number does not fit (an int past the range of int, a float that is
// not finite) leaves the value as it was and is noted; the notes of one file,
// or one record, go into a single log line.

#include <string>
#include <vector>

class TiXmlElement;

class StrictXmlReader {
public:
    explicit StrictXmlReader(std::string fileName) : _fileName(std::move(fileName)) {}

    void Int(const TiXmlElement* element, const char* name, int& value);
    void Float(const TiXmlElement* element, const char* name, float& value);
    void Bool(const TiXmlElement* element, const char* name, bool& value);
    void String(const TiXmlElement* element, const char* name, std::string& value);
    // Attributes that may be left out: an absent one keeps the value without
    // a note (as does an absent element); one that carries no number is noted.
    void OptionalInt(const TiXmlElement* element, const char* name, int& value);
    void OptionalFloat(const TiXmlElement* element, const char* name, float& value);

    // Finds a child element by name; an absent one is noted.
    const TiXmlElement* Child(const TiXmlElement* parent, const char* name, const std::string& where);

    void Note(const std::string& text) { _notes.push_back(text); }
    // A file's text as a note quotes it: a long one is cut.
    static std::string Shown(const char* text);
    bool HasNotes() const { return !_notes.empty(); }

    // One error line naming the file, the place and every note; then the
    // notes are forgotten.
    void Report(const std::string& where);

private:
    const char* Find(const TiXmlElement* element, const char* name);
    template <typename T>
    void Number(const TiXmlElement* element, const char* name, T& value);
    template <typename T>
    void Parse(const char* text, const char* name, T& value);
    // The number at the start of the text; an empty answer when it reads,
    // else the note's reason.
    static std::string ParseLeading(const char* text, int& value);
    static std::string ParseLeading(const char* text, float& value);

    std::string _fileName;
    std::vector<std::string> _notes;
};
