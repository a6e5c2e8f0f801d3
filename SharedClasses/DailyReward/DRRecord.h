#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// One day of the daily reward: a signed row of the table ZDRRECORD.
class DRRecord {
public:
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    /// The day's local midnight, in seconds since 1970.
    std::int64_t getDate() const { return date_; }
    void setDate(std::int64_t date) { date_ = date; }
    /// The day's place in the login streak, from 1.
    int getContinues() const { return continues_; }
    void setContinues(int day) { continues_ = day; }
    int getChestCount() const { return chestCount_; }
    void setChestCount(int count) { chestCount_ = count; }
    int getChestOpenedCount() const { return chestOpenedCount_; }
    void setChestOpenedCount(int count) { chestOpenedCount_ = count; }
    const std::string& getSign() const { return sign_; }
    void setSign(std::string sign) { sign_ = std::move(sign); }

private:
    int id_ = 0;
    std::int64_t date_ = 0;
    int continues_ = 0;
    int chestCount_ = 0;
    int chestOpenedCount_ = 0;
    std::string sign_;
};

/// One opened chest: a row of the table ZDRRECORDDETAIL.
class DRRecordDetail {
public:
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    /// The id of the day's record.
    int getDRRecordId() const { return recordId_; }
    void setDRRecordId(int id) { recordId_ = id; }
    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }
    int getItem() const { return item_; }
    void setItem(int item) { item_ = item; }
    /// The day's record itself; null in a row that comes from a query.
    const DRRecord* getRelationShip() const { return relationShip_.get(); }
    void setRelationShip(std::shared_ptr<const DRRecord> record) { relationShip_ = std::move(record); }

private:
    int id_ = 0;
    int recordId_ = 0;
    int count_ = 0;
    int item_ = 0;
    std::shared_ptr<const DRRecord> relationShip_;
};
