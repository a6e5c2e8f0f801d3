#pragma once

#include <istream>
#include <string>
#include <vector>

/// Splits one line of comma-separated values. A field may be quoted, with two quotes standing for one.
class Csv {
public:
    explicit Csv(std::string separators = ",") : separators_(std::move(separators)) {}

    /// Takes a line and splits it.
    int getline(std::string line);
    int split();
    /// Empty when there is no such field.
    std::string getfield(int index) const;
    const std::vector<std::string>& getFields() const { return fields_; }

    /// Whether the character ends a line. The line feed that follows a carriage return is taken from the stream.
    static bool endofline(char character, std::istream& stream);

private:
    // Both read the field at `start` and answer where it ends.
    std::size_t advplain(std::string& field, std::size_t start) const;
    std::size_t advquoted(std::string& field, std::size_t start) const;

    std::string separators_;
    std::string line_;
    std::vector<std::string> fields_;
};

/// Reads a tuning table row by row. Rows end with a lone carriage return, and the table ends with the file's first
/// line feed, its 4095th byte or an empty row. The first row is the header.
class CSVFile {
public:
    static constexpr std::size_t kLongestValue = 39;

    bool Open(const std::string& path);
    /// Takes the file's next line as the header.
    void ReadCSVHead();
    bool CSVReadNextRow();
    /// The first word of a cell of the current row, empty for a blank cell. False when there is no such cell.
    bool CSVRead(int column, std::string& value) const;

    const std::vector<std::string>& getHeader() const { return header_; }

private:
    std::vector<std::string> RowParse();

    std::string unreadLines_;
    std::string rows_;
    std::size_t position_ = std::string::npos;
    std::vector<std::string> header_;
    std::vector<std::string> row_;
};
