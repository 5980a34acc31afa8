#pragma once
// TCompactString: an immutable string value of four bytes, for records held by the thousand whose
// texts are mostly empty or the same few values. Equal texts share one interned, reference-counted
// entry, named by a 32-bit number, so a copy is a counter increment and equality is a number
// comparison; the empty text is 0 and costs nothing. It reads as a const std::string& or a std::string_view,
// so code written for std::string fields mostly compiles unchanged. Safe to copy and destroy concurrently.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rtl
{

// Of one-byte alignment, so that records of small fields around it need no padding.
class [[gnu::packed]] TCompactString
{
  public:
    struct TEntry;

    TCompactString() noexcept = default;
    TCompactString(std::string_view Text) : FIndex(Intern(Text)) {}
    TCompactString(const std::string& Text) : FIndex(Intern(Text)) {}
    TCompactString(const char* Text) : FIndex(Intern(Text)) {}
    TCompactString(const TCompactString& Other) noexcept : FIndex(Other.FIndex) { AddRef(FIndex); }
    TCompactString(TCompactString&& Other) noexcept : FIndex(Other.FIndex) { Other.FIndex = 0; }
    ~TCompactString() { Release(FIndex); }

    TCompactString& operator=(const TCompactString& Other) noexcept
    {
        AddRef(Other.FIndex);
        Release(FIndex);
        FIndex = Other.FIndex;
        return *this;
    }
    TCompactString& operator=(TCompactString&& Other) noexcept
    {
        if (this != &Other)
        {
            Release(FIndex);
            FIndex = Other.FIndex;
            Other.FIndex = 0;
        }
        return *this;
    }
    TCompactString& operator=(std::string_view Text) { return *this = TCompactString(Text); }
    TCompactString& operator=(const std::string& Text) { return *this = TCompactString(Text); }
    TCompactString& operator=(const char* Text) { return *this = TCompactString(Text); }

    const std::string& str() const noexcept;
    operator const std::string&() const noexcept { return str(); }
    operator std::string_view() const noexcept { return str(); }

    bool empty() const noexcept { return FIndex == 0; }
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
        Release(FIndex);
        FIndex = 0;
    }

    // Interned texts share an entry, so equal texts have equal numbers.
    friend bool operator==(const TCompactString& A, const TCompactString& B) noexcept
    {
        return A.FIndex == B.FIndex;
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
    static std::uint32_t Intern(std::string_view Text);
    static void AddRef(std::uint32_t Index) noexcept;
    static void Release(std::uint32_t Index) noexcept;

    // The entry's number; 0 for the empty text. A number is handed out again only once its entry is gone.
    std::uint32_t FIndex = 0;
};

// TShortText: a string value of sixteen bytes for texts that are mostly short and each different, as
// the texts of controls: up to 15 characters are kept in place, a longer text on the heap.
class TShortText
{
  public:
    TShortText() noexcept { FBytes[Tag] = 0; }
    TShortText(std::string_view Text) { Store(Text); }
    TShortText(const TShortText& Other) { Store(Other.view()); }
    TShortText(TShortText&& Other) noexcept
    {
        std::memcpy(FBytes, Other.FBytes, sizeof FBytes);
        Other.FBytes[Tag] = 0;
    }
    ~TShortText() { Free(); }
    TShortText& operator=(std::string_view Text)
    {
        TShortText Made(Text);
        return *this = std::move(Made);
    }
    TShortText& operator=(const TShortText& Other) { return *this = Other.view(); }
    TShortText& operator=(TShortText&& Other) noexcept
    {
        if (this != &Other)
        {
            Free();
            std::memcpy(FBytes, Other.FBytes, sizeof FBytes);
            Other.FBytes[Tag] = 0;
        }
        return *this;
    }

    std::string_view view() const noexcept
    {
        if (!OnHeap()) return {FBytes, static_cast<std::size_t>(FBytes[Tag])};
        char* Data;
        std::uint32_t Size;
        std::memcpy(&Data, FBytes, sizeof Data);
        std::memcpy(&Size, FBytes + sizeof Data, sizeof Size);
        return {Data, Size};
    }
    std::string str() const { return std::string(view()); }
    bool empty() const noexcept { return FBytes[Tag] == 0; }
    friend bool operator==(const TShortText& A, std::string_view B) noexcept { return A.view() == B; }

  private:
    static constexpr std::size_t Tag = 15; // the length in place, or HeapTag
    static constexpr unsigned char HeapTag = 0xFF;
    bool OnHeap() const noexcept { return static_cast<unsigned char>(FBytes[Tag]) == HeapTag; }
    void Store(std::string_view Text)
    {
        if (Text.size() < Tag + 1)
        {
            std::memcpy(FBytes, Text.data(), Text.size());
            FBytes[Tag] = static_cast<char>(Text.size());
            return;
        }
        if (Text.size() > UINT32_MAX) throw std::length_error("TShortText: text too long");
        char* Data = new char[Text.size()];
        std::memcpy(Data, Text.data(), Text.size());
        const auto Size = static_cast<std::uint32_t>(Text.size());
        std::memcpy(FBytes, &Data, sizeof Data);
        std::memcpy(FBytes + sizeof Data, &Size, sizeof Size);
        FBytes[Tag] = static_cast<char>(HeapTag);
    }
    void Free() noexcept
    {
        if (!OnHeap()) return;
        char* Data;
        std::memcpy(&Data, FBytes, sizeof Data);
        delete[] Data;
    }
    char FBytes[16];
};

} // namespace rtl
