#pragma once
// TGridTable: typed columns with one value per row, unit conversion, change
// tracking; a table column holds in each row a whole nested table chosen by
// the row's value in the first column (the soil type picks the layout of the
// layer's parameter table). The editor window is not part of this library.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "value_rule.h"

namespace korvan::desk {

class TGridTable;

// The live tables of one program instance and the counter that hands out
// identifiers. Owned by whoever owns the tables (the project).
class TTableRegistry {
public:
    // Next counter value not held by a live table (a table may have taken a
    // fixed identifier ahead of the counter).
    int NextIdentifier();
    void Register(TGridTable* t) { fTables.push_back(t); }
    void Unregister(TGridTable* t);
    TGridTable* ByIdentifier(int identifier) const;
    TGridTable* ByIndex(int index) const;
    const std::vector<TGridTable*>& Tables() const { return fTables; }

private:
    std::vector<TGridTable*> fTables;
    int fCounter = 0;
};

enum class ColumnType { Enum = 0, Int = 1, Float = 2, Table = 3, String = 4 };

class TColumn {
public:
    explicit TColumn(TGridTable* owner) : fOwner(owner) {}
    virtual ~TColumn() = default;
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;

    virtual ColumnType Type() const = 0;
    virtual int Count() const = 0;
    virtual void InsertRows(int at, int count) = 0;
    virtual void DeleteRow(int index) = 0;

    // Typed access; the base refuses every type the column does not hold.
    virtual double GetFloatValue(int row) const;
    virtual void SetFloatValue(int row, double v);
    virtual int32_t GetIntValue(int row) const;
    virtual void SetIntValue(int row, int32_t v);
    virtual TGridTable* GetObjValue(int row) const;
    // Text of a cell ("" when the column has none).
    virtual std::string GetStringValue(int row) const;
    // Cell write from text, as a reader or the editor writes it. The editor
    // (`editing`) also checks the integer limits. Errors are EAssignError.
    virtual void SetStringValue(int row, const std::string& text, bool editing = false);

    virtual bool Changed() const { return false; }
    virtual void ResetChanged() {}
    virtual void ChangeUnits(int /*from*/, int /*to*/) {}
    virtual std::unique_ptr<TColumn> Clone(TGridTable* newOwner) const = 0;
    // Same type and values; reals compared within a relative tolerance.
    virtual bool SameValues(const TColumn& other, double relTol) const = 0;
    // Heading lines as shown, the last with its unit text for real columns.
    virtual std::vector<std::string> DisplayHeadings(int /*units*/) const { return Heading; }

    std::vector<std::string> Heading;
    bool Visible = true;
    bool SameGroup = false;

protected:
    void CopySettingsTo(TColumn& c) const;
    void CheckRow(int row) const;
    int GroupStart(int row) const;
    int GroupEnd(int row) const;  // one past the group's last row
    TGridTable* fOwner;
};

class TEnumColumn : public TColumn {
public:
    using TColumn::TColumn;
    ColumnType Type() const override { return ColumnType::Enum; }
    int Count() const override { return static_cast<int>(fData.size()); }
    void InsertRows(int at, int count) override;
    void DeleteRow(int index) override;
    int32_t GetIntValue(int row) const override;
    void SetIntValue(int row, int32_t v) override;
    std::string GetStringValue(int row) const override;
    void SetStringValue(int row, const std::string& text, bool editing = false) override;
    std::unique_ptr<TColumn> Clone(TGridTable* newOwner) const override;
    bool SameValues(const TColumn& other, double relTol) const override;
    // Choosing item `index` (0-based) of the drop-down list.
    void ChooseItem(int row, int index);

    std::vector<std::string> Names;

private:
    std::vector<int32_t> fData;
};

class TIntColumn : public TColumn {
public:
    using TColumn::TColumn;
    ColumnType Type() const override { return ColumnType::Int; }
    int Count() const override { return static_cast<int>(fData.size()); }
    void InsertRows(int at, int count) override;
    void DeleteRow(int index) override;
    int32_t GetIntValue(int row) const override;
    void SetIntValue(int row, int32_t v) override;
    std::string GetStringValue(int row) const override;
    void SetStringValue(int row, const std::string& text, bool editing = false) override;
    std::unique_ptr<TColumn> Clone(TGridTable* newOwner) const override;
    bool SameValues(const TColumn& other, double relTol) const override;

    int32_t Default = 0;
    int32_t Minimum = INT32_MIN;
    int32_t Maximum = INT32_MAX;

private:
    std::vector<int32_t> fData;
};

class TFloatColumn : public TColumn {
public:
    using TColumn::TColumn;
    ColumnType Type() const override { return ColumnType::Float; }
    int Count() const override { return static_cast<int>(fData.size()); }
    void InsertRows(int at, int count) override;
    void DeleteRow(int index) override;
    double GetFloatValue(int row) const override;
    void SetFloatValue(int row, double v) override;
    std::string GetStringValue(int row) const override;
    void SetStringValue(int row, const std::string& text, bool editing = false) override;
    void ChangeUnits(int from, int to) override;
    std::unique_ptr<TColumn> Clone(TGridTable* newOwner) const override;
    bool SameValues(const TColumn& other, double relTol) const override;
    std::vector<std::string> DisplayHeadings(int units) const override;

    double Default = 0;
    std::string UnitsString;
    // The physical range of an entry typed into the editor; a value outside
    // is refused (EAssignError naming the column and the range), the cell
    // keeps its value. Values read from a file are not checked.
    std::optional<TValueRule> Rule;

private:
    std::vector<double> fData;
};

class TStringColumn : public TColumn {
public:
    using TColumn::TColumn;
    ColumnType Type() const override { return ColumnType::String; }
    int Count() const override { return static_cast<int>(fData.size()); }
    void InsertRows(int at, int count) override;
    void DeleteRow(int index) override;
    std::string GetStringValue(int row) const override;
    void SetStringValue(int row, const std::string& text, bool editing = false) override;
    std::unique_ptr<TColumn> Clone(TGridTable* newOwner) const override;
    bool SameValues(const TColumn& other, double relTol) const override;

    std::string Default;
    double MinWidth = 1.0;  // inches

private:
    std::vector<std::string> fData;
};

// A reference to a template table, by identifier or by registry position.
struct TIntWrapper {
    bool ByIdentifier = true;
    int value = -1;  // -1: none
};

class TTableColumn : public TColumn {
public:
    using TColumn::TColumn;
    ColumnType Type() const override { return ColumnType::Table; }
    int Count() const override { return static_cast<int>(fData.size()); }
    void InsertRows(int at, int count) override;
    void DeleteRow(int index) override;
    TGridTable* GetObjValue(int row) const override;
    bool Changed() const override;
    void ResetChanged() override;
    void ChangeUnits(int from, int to) override;
    std::unique_ptr<TColumn> Clone(TGridTable* newOwner) const override;
    bool SameValues(const TColumn& other, double relTol) const override;

    // Template k-1 serves rows whose first-column value is k; the list has
    // one entry per choice of an enum first column, else one entry.
    void SetTemplates(std::vector<TIntWrapper> templates);
    const std::vector<TIntWrapper>& Templates() const { return fTemplates; }
    TGridTable* TemplateFor(int choice) const;
    // Gives the row a fresh copy of the template of its first-column value.
    void RebuildRow(int row);
    // Caption of the row's in-cell button: "%d: %s".
    std::string ButtonCaption(int row) const;

private:
    void SyncTemplateCount();
    void Renumber(int from);
    std::vector<std::unique_ptr<TGridTable>> fData;
    std::vector<TIntWrapper> fTemplates;
};

class TGridTable {
public:
    TGridTable(TTableRegistry& registry, TGridTable* holder = nullptr);
    ~TGridTable();
    TGridTable(const TGridTable&) = delete;
    TGridTable& operator=(const TGridTable&) = delete;

    // New table with the source's settings and cloned columns (no values),
    // ID := id, then MinRows rows of default values.
    static std::unique_ptr<TGridTable> CreateCopy(TGridTable* holder, int id, const TGridTable& source);

    template <class C>
    C& AddColumn() {
        auto c = std::make_unique<C>(this);
        C& ref = *c;
        AppendColumn(std::move(c));
        return ref;
    }
    void AppendColumn(std::unique_ptr<TColumn> column);
    void DeleteColumn(int index);
    TColumn& GetColumn(int index) const;
    int IndexOf(const TColumn* column) const;
    int ColCount() const { return static_cast<int>(fColumns.size()); }

    int RowCount() const { return fRowCount; }
    void SetRowCount(int value);
    void AddRowGroup();
    void InsertRowGroup(int row);
    void DeleteRowGroup(int row);
    bool CellExists(int col, int row) const;

    double GetFloatValue(int col, int row) const { return GetColumn(col).GetFloatValue(row); }
    void SetFloatValue(int col, int row, double v) { GetColumn(col).SetFloatValue(row, v); }
    int32_t GetIntValue(int col, int row) const { return GetColumn(col).GetIntValue(row); }
    void SetIntValue(int col, int row, int32_t v) { GetColumn(col).SetIntValue(row, v); }
    std::string GetStringValue(int col, int row) const { return GetColumn(col).GetStringValue(row); }
    void SetStringValue(int col, int row, const std::string& text) { GetColumn(col).SetStringValue(row, text); }
    TGridTable* GetObjValue(int col, int row) const { return GetColumn(col).GetObjValue(row); }
    // The editor's commit of one cell: writes the text with the editor's
    // checks and marks the table changed. Errors (EAssignError) leave the
    // cell and the change mark as they were.
    void EditCell(int col, int row, const std::string& text);

    int Units() const { return fUnits; }
    void SetUnits(int value);
    bool Changed() const;
    void SetChanged(bool value);
    void ResetChanged();

    int MinRows() const { return fMinRows; }
    void SetMinRows(int value);
    int MaxRows() const { return fMaxRows; }
    void SetMaxRows(int value) { fMaxRows = value; }
    int RowGroup() const { return fRowGroup; }
    void SetRowGroup(int value) { fRowGroup = value < 1 ? 1 : value; }
    int ID() const { return fID; }
    void SetID(int id) { fID = id; }
    int Identifier() const { return fIdentifier; }
    void SetIdentifier(int value);
    TGridTable* Holder() const { return fHolder; }
    TTableRegistry& Registry() const { return fRegistry; }

    // Largest heading-line count among the visible columns.
    int HeadingRows() const;
    // Editor title: caption + " " + ID path.
    std::string Title() const;
    // Rows below the minimum are added.
    void TopUpToMinRows();
    bool SameValues(const TGridTable& other, double relTol = 0.0) const;

    // Called by the first column when a row's value changes.
    void FirstColumnChanged(int row);

    std::string Caption;
    std::string Comments;
    std::string TopLeft;

private:
    std::string IdPath() const;

    TTableRegistry& fRegistry;
    TGridTable* fHolder;
    std::vector<std::unique_ptr<TColumn>> fColumns;
    int fID = 0;
    int fIdentifier = 0;
    int fMinRows = 1;
    int fMaxRows = 0;
    int fRowCount = 0;
    int fRowGroup = 1;
    int fUnits = 1;
    bool fChanged = false;
};

}  // namespace korvan::desk
