#pragma once
// TCompactString: an immutable string value of one pointer, for records held by the thousand whose
// texts are mostly empty or the same few values. Equal texts share one interned, reference-counted
// entry, so a copy is a counter increment and equality is a pointer comparison; the empty text is a
// null pointer and costs nothing. It reads as a const std::string& or a std::string_view, so code
// written for std::string fields mostly compiles unchanged. Safe to copy and destroy concurrently.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace rtl
{

class TCompactString
{
  public:
    struct TEntry;

    TCompactString() noexcept = default;
    TCompactString(std::string_view Text) : FEntry(Intern(Text)) {}
    TCompactString(const std::string& Text) : FEntry(Intern(Text)) {}
    TCompactString(const char* Text) : FEntry(Intern(Text)) {}
    TCompactString(const TCompactString& Other) noexcept : FEntry(Other.FEntry) { AddRef(FEntry); }
    TCompactString(TCompactString&& Other) noexcept : FEntry(Other.FEntry) { Other.FEntry = nullptr; }
    ~TCompactString() { Release(FEntry); }

    TCompactString& operator=(const TCompactString& Other) noexcept
    {
        AddRef(Other.FEntry);
        Release(FEntry);
        FEntry = Other.FEntry;
        return *this;
    }
    TCompactString& operator=(TCompactString&& Other) noexcept
    {
        if (this != &Other)
        {
            Release(FEntry);
            FEntry = Other.FEntry;
            Other.FEntry = nullptr;
        }
        return *this;
    }
    TCompactString& operator=(std::string_view Text) { return *this = TCompactString(Text); }
    TCompactString& operator=(const std::string& Text) { return *this = TCompactString(Text); }
    TCompactString& operator=(const char* Text) { return *this = TCompactString(Text); }

    const std::string& str() const noexcept;
    operator const std::string&() const noexcept { return str(); }
    operator std::string_view() const noexcept { return str(); }

    bool empty() const noexcept { return FEntry == nullptr; }
    std::size_t size() const noexcept { return str().size(); }
    std::size_t length() const noexcept { return size(); }
    const char* c_str() const noexcept { return str().c_str(); }
    const char* data() const noexcept { return str().data(); }
    char operator[](std::size_t Index) const noexcept { return str()[Index]; }
    char front() const noexcept { return str().front(); }
    char back() const noexcept { return str().back(); }
    std::string::const_iterator begin() const noexcept { return str().begin(); }
    std::string::const_iterator end() const noexcept { return str().end(); }
    void clear() noexcept
    {
        Release(FEntry);
        FEntry = nullptr;
    }

    // Interned texts share an entry, so equal texts have equal pointers.
    friend bool operator==(const TCompactString& A, const TCompactString& B) noexcept
    {
        return A.FEntry == B.FEntry;
    }
    friend bool operator==(const TCompactString& A, std::string_view B) noexcept { return A.str() == B; }
    friend bool operator==(const TCompactString& A, const std::string& B) noexcept { return A.str() == B; }
    friend bool operator==(const TCompactString& A, const char* B) noexcept { return A.str() == B; }
    friend auto operator<=>(const TCompactString& A, const TCompactString& B) noexcept
    {
        return A.str() <=> B.str();
    }

    friend std::string operator+(const TCompactString& A, std::string_view B)
    {
        return std::string(A.str()).append(B);
    }
    friend std::string operator+(std::string_view A, const TCompactString& B)
    {
        return std::string(A).append(B.str());
    }
    friend std::string operator+(const char* A, const TCompactString& B) { return std::string_view(A) + B; }
    friend std::string operator+(const TCompactString& A, const char* B) { return A + std::string_view(B); }
    friend std::string operator+(const std::string& A, const TCompactString& B)
    {
        return std::string_view(A) + B;
    }
    friend std::string operator+(const TCompactString& A, const std::string& B)
    {
        return A + std::string_view(B);
    }

    friend std::ostream& operator<<(std::ostream& Os, const TCompactString& S);

    // How many distinct non-empty texts are interned now; for tests and measurements.
    static std::size_t InternedCount();

  private:
    static TEntry* Intern(std::string_view Text);
    static void AddRef(TEntry* Entry) noexcept;
    static void Release(TEntry* Entry) noexcept;

    TEntry* FEntry = nullptr;
};

} // namespace rtl
