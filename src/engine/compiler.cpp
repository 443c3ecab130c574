/*
 * Compiles an expression text into a postfix program. The text is cleaned, checked and cut into
 * tokens; the token list then has its signs merged, implied products and unary minuses written
 * out, its syntax checked, and is finally reordered to postfix and folded. The passes hand their
 * work on through one shared token list and rely on what earlier ones left, so their order
 * matters. CompileExpression copies the outcome into an array of its own and binds it, while
 * EvalConstExpr accepts nothing but a single constant. Sharing the list means that compilations
 * must not overlap.
 */
#include "engine/compiler.h"

#include "engine/x87.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <new>

namespace curvex {
namespace {

// A symbol's position, counted from 1, is its operation code: "(" is 1, ARCSINH 8, FACT 43. PI and
// E come after the codes and turn into constants. A name must stand before any shorter name it
// begins with, because the first match wins: with SIN ahead of SINH, "SINH(X)" would be read as
// SIN followed by a stray H.
constexpr std::string_view Symbols[] = {
    "(",       ")",       "+",       "-",       "*",      "/",      "^",      "ARCSINH", "ARCCOSH",
    "ARCTANH", "ARCCSCH", "ARCSECH", "ARCCOTH", "ARCSIN", "ARCCOS", "ARCTAN", "ARCCSC",  "ARCSEC",
    "ARCCOT",  "SINH",    "COSH",    "TANH",    "CSCH",   "SECH",   "COTH",   "SIN",     "COS",
    "TAN",     "CSC",     "SEC",     "COT",     "EXP",    "GRINT",  "INT",    "SQRT",    "SQUARE",
    "TRUNC",   "ROUND",   "FRAC",    "ABS",     "LN",     "LOG",    "FACT",   "PI",      "E",
};
constexpr int SymbolPi = 44;
constexpr int SymbolE = 45;
static_assert(std::size(Symbols) == 45);

// For each first character, the symbols starting with it in table order.
struct TSymbolIndex {
    std::uint8_t Count[128] = {};
    std::uint8_t Symbols[128][16] = {}; // "A" starts the most: 13
};

const TSymbolIndex SymbolsByFirst = [] {
    TSymbolIndex index;
    // Walking the table upwards keeps each character's list in table order, which the first-match
    // rule in Tokenize needs.
    for (int k = 1; k <= static_cast<int>(std::size(Symbols)); ++k) {
        const auto c = static_cast<unsigned char>(Symbols[k - 1][0]);
        if (index.Count[c] < std::size(index.Symbols[c]))
            index.Symbols[c][index.Count[c]++] = static_cast<std::uint8_t>(k);
    }
    return index;
}();

// e through the machine's own exponential.
const long double ConstE = x87::Exp(1.0L);

// Working storage of one compilation. Items holds the expression between passes; a pass whose
// output can outgrow what it has read writes to Scratch first, since writing in place would
// overwrite tokens still to be read.
struct TTokenList {
    TCalcInstr Items[MaxCalcTokens];
    int Count = 0;
    TCalcInstr Scratch[MaxCalcTokens];
    TCalcInstr OpStack[MaxCalcTokens];
    // For an opening parenthesis at i, the index of its closing one; -1 for other tokens.
    int Match[MaxCalcTokens];
    // How many added ")" must follow token i; used by ResolveUnarySigns.
    int CloseAfter[MaxCalcTokens];
};

// Shared by every compilation, as the main window owns it for the whole run.
std::unique_ptr<TTokenList> TokenList;

bool IsSign(std::int32_t op) { return op == OpPlus || op == OpMinus; }
// This test and IsFunction rely on the codes forming unbroken ranges, 3 to 7 for operators and 8
// to 43 for functions.
bool IsOperator(std::int32_t op) { return op >= OpPlus && op <= OpPower; }
bool IsFunction(std::int32_t op) { return op >= OpFirstFunction && op <= OpLastFunction; }
bool IsValue(std::int32_t op) { return op == OpConst || op == OpVar1 || op == OpVar2; }
bool StartsOperand(std::int32_t op) { return IsValue(op) || IsFunction(op) || op == OpOpenParen; }
// A function name starts an operand but does not end one. That keeps InsertProducts from putting a
// "*" between SIN and its parenthesis.
bool EndsOperand(std::int32_t op) { return IsValue(op) || op == OpCloseParen; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Appends tokens to a buffer of MaxCalcTokens entries, noting an overflow.
class TTokenWriter {
public:
    explicit TTokenWriter(TCalcInstr* out) : Out(out) {}
    void Put(const TCalcInstr& t)
    {
        // Tokens beyond the buffer are dropped and remembered as an overflow. The passes can thus
        // write without testing each Put and learn of it from CommitTo, which then leaves the list
        // as it was.
        if (Count < MaxCalcTokens)
            Out[Count] = t;
        else
            Overflow = true;
        ++Count;
    }
    void Put(std::int32_t op, long double value = 0.0L) { Put(TCalcInstr{.Op = op, .Value = value}); }
    // Moves what was written into the token list; false after an overflow.
    bool CommitTo(TTokenList& list)
    {
        if (Overflow)
            return false;
        std::copy(Out, Out + Count, list.Items);
        list.Count = Count;
        return true;
    }

private:
    TCalcInstr* Out;
    int Count = 0;
    bool Overflow = false;
};

// Drops blanks, brackets and braces become parentheses, a..z upper case.
std::string CleanText(std::string_view text)
{
    // Once brackets and braces have become parentheses, "[X)" counts as a matched pair. Only the
    // space character is dropped; a tab stays and is refused by CheckCharacters. Error positions
    // count in the cleaned text.
    std::string cleaned;
    cleaned.reserve(text.size());
    for (const char c : text) {
        if (c == ' ')
            continue;
        if (c == '[' || c == '{')
            cleaned += '(';
        else if (c == ']' || c == '}')
            cleaned += ')';
        else if (c >= 'a' && c <= 'z')
            cleaned += static_cast<char>(c - 'a' + 'A');
        else
            cleaned += c;
    }
    return cleaned;
}

// Only digits, letters, parentheses, operators and the point may remain.
ExprError CheckCharacters(const std::string& text)
{
    // A text of blanks alone also ends here, so the later passes can count on at least one token.
    if (text.empty())
        return ErrEmpty;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool ok = IsDigit(c) || (c >= 'A' && c <= 'Z') || c == '(' || c == ')' || c == '*' || c == '+' ||
                        c == '-' || c == '.' || c == '/' || c == '^';
        if (!ok)
            return MakeExprError(ErrIllegalChar, static_cast<int>(i) + 1);
    }
    return ErrNone;
}

long double ToExtended(const std::string& digits)
{
    // The "C" locale makes "." the decimal point whatever locale the process has set. The object
    // is created on the first call and kept for later ones.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(digits.c_str(), nullptr, cLocale);
}

// A number: digits, digits "." digits, or "." digits. Returns the error or
// advances pos past the number.
ExprError ReadNumber(const std::string& text, std::size_t& pos, TTokenWriter& out)
{
    std::size_t end = pos;
    // There is no exponent form: the run stops at a letter, so "1E5" becomes the product 1*e*5.
    while (end < text.size() && (IsDigit(text[end]) || text[end] == '.'))
        ++end;
    // Errors give the position, counted from 1, where the number goes wrong: "1.2.3" reports 4,
    // the second point; "1..2" reports 3; "5." also reports 3, just past its end.
    bool seenPoint = false;
    for (std::size_t k = pos; k < end; ++k) {
        if (text[k] != '.')
            continue;
        if (seenPoint)
            return MakeExprError(ErrBadNumber, static_cast<int>(k) + 1);
        seenPoint = true;
        if (k + 1 == end)
            return MakeExprError(ErrBadNumber, static_cast<int>(end) + 1);
        if (!IsDigit(text[k + 1]))
            return MakeExprError(ErrBadNumber, static_cast<int>(k) + 2);
    }
    out.Put(OpConst, ToExtended(text.substr(pos, end - pos)));
    pos = end;
    return ErrNone;
}

// Tokens: numbers, then symbols in table order, then variables.
ExprError Tokenize(const std::string& text, std::span<const std::string> varNames, TTokenList& list)
{
    TTokenWriter out(list.Scratch);
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (IsDigit(text[pos]) || text[pos] == '.') {
            if (const ExprError e = ReadNumber(text, pos, out))
                return e;
            continue;
        }
        bool matched = false;
        // The mask keeps the index inside the 128 entries.
        const auto first = static_cast<unsigned char>(text[pos]) & 0x7F;
        for (int n = 0; n < SymbolsByFirst.Count[first] && !matched; ++n) {
            const int k = SymbolsByFirst.Symbols[first][n];
            const std::string_view symbol = Symbols[k - 1];
            if (text.compare(pos, symbol.size(), symbol) != 0)
                continue;
            if (k == SymbolPi)
                out.Put(OpConst, x87::Pi);
            else if (k == SymbolE)
                out.Put(OpConst, ConstE);
            else
                out.Put(k);
            pos += symbol.size();
            matched = true;
        }
        // There are codes for two variables, so further names are ignored. An empty name is
        // skipped because it would match without advancing pos, and the loop would not end. Names
        // are compared with upper-case text, so one with a lower-case letter cannot match, and a
        // name that begins with a symbol loses to that symbol.
        for (std::size_t v = 0; v < varNames.size() && v < 2 && !matched; ++v) {
            const std::string& name = varNames[v];
            if (name.empty() || text.compare(pos, name.size(), name) != 0)
                continue;
            out.Put(OpVar1 + static_cast<std::int32_t>(v));
            pos += name.size();
            matched = true;
        }
        if (!matched)
            return MakeExprError(ErrUnknownSymbol, static_cast<int>(pos) + 1);
    }
    return out.CommitTo(list) ? ErrNone : ErrUndetermined;
}

// Every parenthesis closes, none too early.
ExprError CheckParentheses(const TTokenList& list)
{
    // The loop stops as soon as the depth falls to -1, which is how ")(" is refused although its
    // parentheses balance in number.
    int depth = 0;
    for (int i = 0; i < list.Count && depth >= 0; ++i) {
        if (list.Items[i].Op == OpOpenParen)
            ++depth;
        else if (list.Items[i].Op == OpCloseParen)
            --depth;
    }
    return depth == 0 ? ErrNone : ErrParentheses;
}

// Each run of signs becomes one, "+" for an even number of "-".
void MergeSigns(TTokenList& list)
{
    int w = 0;
    for (int r = 0; r < list.Count; ++r) {
        const TCalcInstr& t = list.Items[r];
        // In "X---Y" the first two signs merge to "+", and the third turns that into "-". Writing
        // in place works because w never passes r.
        if (w > 0 && IsSign(t.Op) && IsSign(list.Items[w - 1].Op))
            list.Items[w - 1].Op = list.Items[w - 1].Op == t.Op ? OpPlus : OpMinus;
        else
            list.Items[w++] = t;
    }
    list.Count = w;
}

// "2X", "(X+1)(X-1)", "XSIN(X)" and the like are products.
ExprError InsertProducts(TTokenList& list)
{
    TTokenWriter out(list.Scratch);
    for (int i = 0; i < list.Count; ++i) {
        out.Put(list.Items[i]);
        // An implied product ranks like a written one: "1/2X" becomes 1/2*X, that is (1/2)*X.
        if (i + 1 < list.Count && EndsOperand(list.Items[i].Op) && StartsOperand(list.Items[i + 1].Op))
            out.Put(OpTimes);
    }
    return out.CommitTo(list) ? ErrNone : ErrUndetermined;
}

void MatchParentheses(TTokenList& list)
{
    int open[MaxCalcTokens];
    int depth = 0;
    for (int i = 0; i < list.Count; ++i) {
        list.Match[i] = -1;
        if (list.Items[i].Op == OpOpenParen)
            open[depth++] = i;
        else if (list.Items[i].Op == OpCloseParen && depth > 0)
            list.Match[open[--depth]] = i;
    }
}

// The index of the last token of the operand that starts at i, or -1 for a
// function without its parenthesis.
int OperandEnd(const TTokenList& list, int i)
{
    // The operand is a value, a parenthesized group or a function with its group. A following "^"
    // is not part of it, so "2*-X^2" becomes 2*(-1*X)^2, while a leading "-X^2" becomes -1*X^2.
    const std::int32_t op = list.Items[i].Op;
    if (IsValue(op))
        return i;
    if (op == OpOpenParen)
        return list.Match[i];
    if (i + 1 >= list.Count || list.Items[i + 1].Op != OpOpenParen)
        return -1;
    return list.Match[i + 1];
}

bool IsUnarySign(const TTokenList& list, int i)
{
    // A sign without an operand after it, as in "X-", does not count as unary and is left for
    // CheckSyntax to refuse.
    if (!IsSign(list.Items[i].Op) || i + 1 >= list.Count || !StartsOperand(list.Items[i + 1].Op))
        return false;
    if (i == 0)
        return true;
    const std::int32_t before = list.Items[i - 1].Op;
    return before == OpOpenParen || IsOperator(before);
}

// In one pass: unary "+" goes; "-" after "*", "/" or "^" becomes
// "(-1*operand)"; any other unary "-" becomes "-1*".
ExprError ResolveUnarySigns(TTokenList& list)
{
    // Match and CloseAfter are indexed by positions in Items, which stays unchanged until
    // CommitTo.
    MatchParentheses(list);
    std::fill(list.CloseAfter, list.CloseAfter + list.Count, 0);
    TTokenWriter out(list.Scratch);
    for (int i = 0; i < list.Count; ++i) {
        const TCalcInstr& t = list.Items[i];
        if (!IsUnarySign(list, i)) {
            out.Put(t);
        } else if (t.Op == OpMinus) {
            const std::int32_t before = i > 0 ? list.Items[i - 1].Op : OpOpenParen;
            // After these operators a bare "-1*" would group wrongly: "X^-2" would become X^-1*2,
            // that is (X^-1)*2. With the parentheses it is X^(-1*2).
            if (before == OpTimes || before == OpDivide || before == OpPower) {
                const int end = OperandEnd(list, i + 1);
                if (end < 0)
                    return ErrNoOpenParen;
                // The closing parenthesis cannot be written yet; it is noted here and follows when
                // the loop has copied the operand's last token.
                ++list.CloseAfter[end];
                out.Put(OpOpenParen);
            }
            out.Put(OpConst, -1.0L);
            out.Put(OpTimes);
        }
        for (int k = 0; k < list.CloseAfter[i]; ++k)
            out.Put(OpCloseParen);
    }
    return out.CommitTo(list) ? ErrNone : ErrUndetermined;
}

// Operators, functions and parentheses in an order that makes an expression.
ExprError CheckSyntax(const TTokenList& list)
{
    const std::int32_t first = list.Items[0].Op;
    const std::int32_t last = list.Items[list.Count - 1].Op;
    if (IsOperator(first) || IsOperator(last))
        return ErrSyntax;
    if (IsFunction(last))
        return ErrNoOpenParen;
    for (int i = 0; i + 1 < list.Count; ++i) {
        const std::int32_t op = list.Items[i].Op;
        const std::int32_t next = list.Items[i + 1].Op;
        if ((IsOperator(op) || op == OpOpenParen) && (IsOperator(next) || next == OpCloseParen))
            return ErrSyntax;
        if (IsFunction(op) && next != OpOpenParen)
            return ErrNoOpenParen;
    }
    return ErrNone;
}

int Precedence(std::int32_t op)
{
    if (op == OpPlus || op == OpMinus)
        return 1;
    if (op == OpTimes || op == OpDivide)
        return 2;
    if (op == OpPower)
        return 3;
    // Functions rank highest. After SIN(X) the name is still on the stack, and whichever operator
    // comes next sends it to the output first: "SIN(X)^2" gives X SIN 2 ^.
    return 4;
}

// To postfix; every binary operator, "^" included, groups from the left.
void ToPostfix(TTokenList& list)
{
    TCalcInstr* stack = list.OpStack;
    int depth = 0;
    TTokenWriter out(list.Scratch);
    for (int i = 0; i < list.Count; ++i) {
        const TCalcInstr t = list.Items[i];
        if (IsValue(t.Op)) {
            out.Put(t);
        } else if (IsFunction(t.Op) || t.Op == OpOpenParen) {
            stack[depth++] = t;
        } else if (t.Op == OpCloseParen) {
            // The decrement inside the condition also removes the opening parenthesis, which never
            // reaches the output.
            while (depth > 0 && stack[--depth].Op != OpOpenParen)
                out.Put(stack[depth]);
        } else {
            // With >= an operator of equal rank leaves first, which groups from the left: "2^3^2"
            // gives 2 3 ^ 2 ^, or 64. Using > would give 512.
            while (depth > 0 && stack[depth - 1].Op != OpOpenParen &&
                   Precedence(stack[depth - 1].Op) >= Precedence(t.Op))
                out.Put(stack[--depth]);
            stack[depth++] = t;
        }
    }
    while (depth > 0)
        out.Put(stack[--depth]);
    // No overflow is possible: each token is written at most once and parentheses are dropped.
    out.CommitTo(list);
}

// Each token gets its run-time routine.
void ResolveRoutines(TTokenList& list)
{
    // Must precede FoldConstants, which calls these routines. BindRoutines sets the final ones
    // later, on the finished copy.
    for (int i = 0; i < list.Count; ++i)
        list.Items[i].Routine = RoutineForOp(list.Items[i].Op);
}

// Constant sub-expressions are computed by the run-time routines.
ExprError FoldConstants(TTokenList& list)
{
    // The first w items are the folded program so far. In postfix an operand ends right before its
    // operator, so a constant there is the whole operand. "2*3+X" shrinks from 2 3 * X + to 6 X +,
    // while "X*2*3" keeps both products because its left operand is never constant.
    TCalcInstr* items = list.Items;
    int w = 0;
    for (int r = 0; r < list.Count; ++r) {
        const TCalcInstr t = items[r];
        ExprError error = ErrNone;
        if (IsFunction(t.Op) && w >= 1 && items[w - 1].Op == OpConst) {
            items[w - 1].Value = ApplyOperation(t.Routine, 1, items[w - 1].Value, 0.0L, error);
        } else if (IsOperator(t.Op) && w >= 2 && items[w - 1].Op == OpConst && items[w - 2].Op == OpConst) {
            items[w - 2].Value = ApplyOperation(t.Routine, 2, items[w - 2].Value, items[w - 1].Value, error);
            --w;
        } else {
            items[w++] = t;
        }
        // An error in a constant part therefore ends the compilation, before any run.
        if (error)
            return error;
    }
    list.Count = w;
    return ErrNone;
}

TTokenList& SharedTokenList()
{
    if (!TokenList)
        TokenList = std::make_unique<TTokenList>();
    return *TokenList;
}

// Cleans, checks, tokenizes and converts text, leaving the folded postfix
// program in the token list.
ExprError CompileToTokenList(std::string_view text, std::span<const std::string> varNames, TTokenList& list)
{
    list.Count = 0;
    // The length limit applies before blanks are dropped, so they count towards it; text beyond it
    // takes no part.
    const std::string cleaned = CleanText(text.substr(0, MaxExprLen));
    ExprError e = CheckCharacters(cleaned);
    if (!e)
        e = Tokenize(cleaned, varNames, list);
    if (!e)
        e = CheckParentheses(list);
    if (e)
        return e;
    // IsUnarySign looks for an operand directly after the sign, so runs such as "--X" must be a
    // single sign by then.
    MergeSigns(list);
    e = InsertProducts(list);
    if (!e)
        e = ResolveUnarySigns(list);
    if (!e)
        e = CheckSyntax(list);
    if (e)
        return e;
    ToPostfix(list);
    ResolveRoutines(list);
    return FoldConstants(list);
}

} // namespace

void ReleaseTokenList() { TokenList.reset(); }

bool TokenListAllocated() { return TokenList != nullptr; }

std::span<const std::string_view> SymbolTable() { return Symbols; }

ExprError CompileExpression(std::string_view text, std::span<const std::string> varNames,
                            std::unique_ptr<TCalcInstr[]>& code, int& codeLen)
{
    try {
        // code and codeLen are assigned after the last step that can fail, so on an error the
        // caller keeps the program it had.
        TTokenList& list = SharedTokenList();
        if (const ExprError e = CompileToTokenList(text, varNames, list))
            return e;
        // The program needs its own copy, since the next compilation overwrites the shared list.
        auto program = std::make_unique<TCalcInstr[]>(list.Count);
        std::copy(list.Items, list.Items + list.Count, program.get());
        BindRoutines(program.get(), list.Count);
        code = std::move(program);
        codeLen = list.Count;
        return ErrNone;
    } catch (const std::bad_alloc&) {
        return ErrUndetermined;
    }
}

long double EvalConstExpr(std::string_view text, ExprError& errorCode)
{
    try {
        TTokenList& list = SharedTokenList();
        // Without variable names, an X in the text is an unknown symbol.
        errorCode = CompileToTokenList(text, {}, list);
        if (!errorCode && (list.Count != 1 || list.Items[0].Op != OpConst))
            errorCode = ErrSyntax;
        return errorCode ? 0.0L : list.Items[0].Value;
    } catch (const std::bad_alloc&) {
        errorCode = ErrUndetermined;
        return 0.0L;
    }
}

} // namespace curvex
