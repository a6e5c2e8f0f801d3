/*
 * Reads a small table from a text file, with Csv cutting one line into fields and CSVFile stepping
 * through the rows. Open loads the text and takes the header; each CSVReadNextRow then makes one
 * row current, and CSVRead copies cells out of it. Rows are parted by carriage returns, and the
 * first line feed ends the table.
 */
#include "SharedClasses/Data/CSVFile.h"

#include <algorithm>
#include <sstream>

#include "sdk/CGameDataManager.h"

namespace {

constexpr std::size_t kLongestTable = 4095;

}  // namespace

int Csv::getline(std::string line) {
    line_ = std::move(line);
    split();
    return 1;
}

int Csv::split() {
    fields_.clear();
    if (line_.empty()) return 0;
    // The bound includes the line's end so that a closing separator yields an empty last field.
    // With commas, a,"b,c", gives three fields: a, then b,c and an empty one.
    for (std::size_t at = 0; at <= line_.size(); ++at) {
        std::string& field = fields_.emplace_back();
        at = line_[at] == '"' ? advquoted(field, at + 1) : advplain(field, at);
    }
    return static_cast<int>(fields_.size());
}

std::size_t Csv::advplain(std::string& field, std::size_t start) const {
    const std::size_t end = std::min(line_.find_first_of(separators_, start), line_.size());
    field += line_.substr(start, end - start);
    return end;
}

std::size_t Csv::advquoted(std::string& field, std::size_t start) const {
    for (std::size_t at = start; at < line_.size(); ++at) {
        // A doubled quote stands for one quote, so "a""b" reads as a"b. After a single one the
        // field runs on as plain text to the next separator.
        if (line_[at] == '"' && line_[++at] != '"') return advplain(field, at);
        field += line_[at];
    }
    return line_.size();
}

std::string Csv::getfield(int index) const {
    return index >= 0 && index < std::ssize(fields_) ? fields_[index] : std::string();
}

bool Csv::endofline(char character, std::istream& stream) {
    if (character == '\r' && stream.peek() == '\n') stream.get();
    return character == '\r' || character == '\n';
}

bool CSVFile::Open(const std::string& path) {
    *this = {};
    auto text = FennickSDK::CGameDataManager::LocalFileReader(path);
    if (!text) return false;
    unreadLines_ = std::move(*text);
    ReadCSVHead();
    return true;
}

void CSVFile::ReadCSVHead() {
    const std::size_t end = std::min(unreadLines_.find('\n'), unreadLines_.size());
    // Characters beyond the limit are dropped, not kept for later, since the erase below removes
    // the whole line.
    rows_ = unreadLines_.substr(0, std::min(end, kLongestTable));
    unreadLines_.erase(0, end + 1);
    position_ = 0;
    header_ = RowParse();
}

std::vector<std::string> CSVFile::RowParse() {
    if (position_ == std::string::npos) return {};
    const std::size_t end = rows_.find('\r', position_);
    Csv splitter;
    splitter.getline(rows_.substr(position_, end - position_));
    position_ = end == std::string::npos ? end : end + 1;
    return splitter.getFields();
}

bool CSVFile::CSVReadNextRow() {
    row_ = RowParse();
    // An empty row has no fields and so also reads as the end.
    return !row_.empty();
}

bool CSVFile::CSVRead(int column, std::string& value) const {
    if (column < 0 || column >= std::ssize(row_)) return false;
    value.clear();
    // Extraction stops at white space, so a cell with two words gives only the first. The clear
    // above makes an empty cell give an empty value.
    std::istringstream(row_[column]) >> value;
    value.resize(std::min(value.size(), kLongestValue));
    return true;
}
