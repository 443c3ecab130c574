// Threaded code that runs a compiled program with its operand stack in the
// x87 register stack. Each handler ends by dispatching the next instruction
// itself; values never pass through memory between instructions. Slot 1 (X)
// stays in the register below the operand stack for the whole run.
//
// uint64 CurvexRunOnX87(const TCalcInstr* code, const TCalcInstr* end,
//                       const long double* vars, const TX87Context* context)
// The low half of the result is 0 with the value stored at context->Result,
// an error kind (9..12) with the 1-based index of the failing instruction in
// the high half, or -1 when the program was not prepared for this path
// (nothing is reported then). The caller reads the fault flags afterwards,
// as for the memory path.
//
// CurvexRunOnX87At takes the same registers, with X in st0 instead of in
// vars[1]; it stores X there, and returns with one value in st0: the result,
// or X when the low half is not 0. Its caller leaves the red zone alone and
// treats every caller-saved register but rdi, rsi, rdx and rcx as clobbered.
//
// BindRoutines gives each instruction its handler (INSTR_HANDLER) only when
// the whole program fits the eight registers with each handler's scratch
// values; otherwise every handler is 0 and the run returns -1 at once.
//
// Every computation repeats the instructions of the C++ routines exactly, so
// results and flags are the same bit for bit. Functions without a handler of
// their own spill the register stack and call CurvexX87Function.

        .set    INSTR_SIZE, 32
        .set    INSTR_OP, 8
        .set    INSTR_HANDLER, 12
        .set    INSTR_SMALL_INT, 14     // a constant's value as an int16
        .set    INSTR_VALUE, 16
        .set    CONTEXT_RESULT, 0
        .set    CONTEXT_LN10, 8

// Only caller-saved registers, so that a run touches no memory of its own:
// rdi the program, rsi its end, rdx the variable slots, rcx the context,
// r8 the instruction, r9 the handler table, r10d the number of values on the
// x87 stack above X; rax and r11 are scratch.

        .macro  DISPATCH
        movzbl  INSTR_HANDLER(%r8), %eax
        jmp     *(%r9,%rax,8)
        .endm

        .macro  NEXT
        addq    $INSTR_SIZE, %r8
        cmpq    %rsi, %r8
        jae     .Ldone
        DISPATCH
        .endm

// st0 = x -> e^x, as 2^(x log2 e) split into integer and fraction; 2 extra.
// Inline rather than called: a call and return cost more than the rest of a
// short handler.
        .macro  EXP
        fldl2e
        fmulp   %st, %st(1)
        fld     %st(0)
        frndint
        fld     %st(0)
        fxch    %st(2)
        fsubp   %st, %st(1)
        f2xm1
        fld1
        faddp   %st, %st(1)
        fscale
        fstp    %st(1)
        .endm

// st0 = x -> log2(x) * ln 2; 1 extra.
        .macro  LN
        fldln2
        fxch    %st(1)
        fyl2x
        .endm

// Jumps to label unless st0 is finite. With X, Z and every constant finite,
// a value that is not comes from a fault that raised its flag, so the domain
// checks of the square root, the logarithms and division can be left to the
// fault flags: for a finite operand that fails them the instruction itself
// raises invalid or division by zero, and the memory path re-runs. Programs
// with such instructions start with .Lfinite_x; Z is tested at each push.
        .macro  FINITE_OR label
        fld     %st(0)
        fabs
        flds    .Linfinity(%rip)
        fucomip %st(1), %st             // quiet: a NaN X raises nothing
        fstp    %st(0)
        jbe     \label
        .endm

// A push fused with the operator after it: both instructions at once.
        .macro  NEXT2
        addq    $2*INSTR_SIZE, %r8
        cmpq    %rsi, %r8
        jae     .Ldone
        DISPATCH
        .endm

        .text
        .p2align 4
        .globl  CurvexRunOnX87
        .type   CurvexRunOnX87, @function
        .hidden CurvexRunOnX87
        .globl  CurvexRunOnX87At
        .hidden CurvexRunOnX87At
CurvexRunOnX87:
        .cfi_startproc
        fldt    16(%rdx)
        call    .Lrun
        fstp    %st(0)
        ret

        .p2align 4
CurvexRunOnX87At:
        fld     %st(0)
        fstpt   16(%rdx)
.Lrun:
        movq    %rdi, %r8
        leaq    .Lhandlers(%rip), %r9
        xorl    %r10d, %r10d
        cmpq    %rsi, %r8
        jae     .Lbail
        DISPATCH

// The result above X; a context without a result slot keeps it in st0 only.
.Ldone:
        cmpl    $1, %r10d
        jne     .Lbail
        fstp    %st(1)
        movq    CONTEXT_RESULT(%rcx), %rax
        testq   %rax, %rax
        jz      1f
        fld     %st(0)
        fstpt   (%rax)
1:      xorl    %eax, %eax
        ret

// void CurvexRunOnX87Each(code, end, vars, context, const long double* xs,
//                         long double* ys, int32 errors[], int count)
// The run of CurvexRunOnX87At at each xs[i], ys[i] its st0 and errors[i] the
// low half of its outcome. X is not stored in vars; with a context whose
// result slot is null neither is the value, so the caller sets the machine
// state after the batch.
        .p2align 4
        .globl  CurvexRunOnX87Each
        .hidden CurvexRunOnX87Each
CurvexRunOnX87Each:
        movl    16(%rsp), %eax          // count
        testl   %eax, %eax
        jle     2f
        pushq   %rbx
        pushq   %r12
        pushq   %r13
        pushq   %r14
        movq    %r8, %r12               // xs
        movq    %r9, %r13               // ys
        movq    40(%rsp), %r14          // errors
        movl    %eax, %ebx
        .p2align 4
1:      fldt    (%r12)
        call    .Lrun
        fstpt   (%r13)
        movl    %eax, (%r14)
        addq    $16, %r12
        addq    $16, %r13
        addq    $4, %r14
        decl    %ebx
        jnz     1b
        popq    %r14
        popq    %r13
        popq    %r12
        popq    %rbx
2:      ret

// void CurvexRunOnX87Columns(code, end, vars, context, TX87Columns* job)
// The run of CurvexRunOnX87At at the x of each column of the job: Ys[i] its
// st0 and Errors[i] the low half of its outcome. The x is made in registers
// from the job's doubles, which load faster than 80-bit numbers and convert
// exactly.
        .set    JOB_CENTER_X, 0
        .set    JOB_ZOOM, 8
        .set    JOB_YS, 40
        .set    JOB_ERRORS, 56
        .set    JOB_FIRST, 64
        .set    JOB_COUNT, 68

        .set    HANDLER_FINITE_X, 55

        .p2align 4
        .globl  CurvexRunOnX87Columns
        .hidden CurvexRunOnX87Columns
CurvexRunOnX87Columns:
        pushq   %rbx
        pushq   %rbp
        pushq   %r12
        pushq   %r13
        pushq   %r14
        pushq   %r15
        subq    $8, %rsp                // the column for fild
        movq    %r8, %r15
        movl    JOB_COUNT(%r15), %r12d
        testl   %r12d, %r12d
        jle     3f
        movl    JOB_FIRST(%r15), %ebx
        movq    JOB_YS(%r15), %r13
        movq    JOB_ERRORS(%r15), %r14
        leaq    .Lhandlers(%rip), %r9   // kept by every handler
// The first handler once for all runs. Every x is finite, so the test of X
// that some programs start with is left out.
        leaq    .Lbail(%rip), %rbp
        cmpq    %rsi, %rdi
        jae     1f
        movzbl  INSTR_HANDLER(%rdi), %eax
        cmpl    $HANDLER_FINITE_X, %eax
        jne     0f
        movzbl  INSTR_HANDLER+1(%rdi), %eax
0:      movq    (%r9,%rax,8), %rbp
        .p2align 4
1:      movl    %ebx, (%rsp)
        fildl   (%rsp)
        faddl   JOB_CENTER_X(%r15)
        fdivl   JOB_ZOOM(%r15)
        call    2f
        fstpt   (%r13)
        movl    %eax, (%r14)
        incl    %ebx
        addq    $16, %r13
        addq    $4, %r14
        decl    %r12d
        jnz     1b
3:      addq    $8, %rsp
        popq    %r15
        popq    %r14
        popq    %r13
        popq    %r12
        popq    %rbp
        popq    %rbx
        ret
2:      movq    %rdi, %r8
        xorl    %r10d, %r10d
        jmp     *%rbp

// Not prepared for this path: empty the stack down to X and leave the run
// to the memory path.
.Lbail:
        call    .Lpop_all
        movl    $0xffffffff, %eax
        ret

// Errors of the operator or function after a fused push.
.Lerror10_next:
        addq    $INSTR_SIZE, %r8
        jmp     .Lerror10
.Lerror10_extra_next:
        addq    $INSTR_SIZE, %r8
        jmp     .Lerror10_extra
.Lerror11_next:
        addq    $INSTR_SIZE, %r8
.Lerror11:
        movl    $11, %eax
        jmp     .Lerror
// A function handler that holds one extra value.
.Lerror10_extra:
        fstp    %st(0)
.Lerror10:
        movl    $10, %eax
// eax holds the kind, r10d values are on the stack above X.
.Lerror:
        call    .Lpop_all
        movq    %r8, %r11
        subq    %rdi, %r11
        shrq    $5, %r11
        incq    %r11
        shlq    $32, %r11
        orq     %r11, %rax
        ret

// Pops the r10d values above X.
.Lpop_all:
        testl   %r10d, %r10d
        jle     2f
1:      fstp    %st(0)
        decl    %r10d
        jnz     1b
2:      xorl    %r10d, %r10d
        ret

// First in a program that leaves domain checks to the fault flags: X must be
// finite; the instruction's own handler is in the second byte.
.Lfinite_x:
        FINITE_OR .Lbail
        movzbl  INSTR_HANDLER+1(%r8), %eax
        jmp     *(%r9,%rax,8)

// ---- pushes ----
.Lpush_const:
        fldt    INSTR_VALUE(%r8)
        incl    %r10d
        NEXT

// An integral constant in the int16 range, as fild loads it exactly.
.Lpush_small_int:
        filds   INSTR_SMALL_INT(%r8)
        incl    %r10d
        NEXT

// X is st(n) with n values above it; BindRoutines picks the handler.
        .irp    n, 0, 1, 2, 3, 4, 5, 6
.Lpush_x\n:
        fld     %st(\n)
        incl    %r10d
        NEXT
        .endr

.Lpush_var2:
        fldt    32(%rdx)
        incl    %r10d
        FINITE_OR .Lbail
        NEXT

// ---- a push and the binary operator after it ----

// a op X with X at st(n).
        .macro  WITH_X n
.Ladd_x\n:
        fadd    %st(\n), %st
        NEXT2
.Lsubtract_x\n:
        fsub    %st(\n), %st
        NEXT2
.Lmultiply_x\n:
        fmul    %st(\n), %st
        NEXT2
.Ldivide_x\n:
        fdiv    %st(\n), %st
        NEXT2
        .endm

        WITH_X  1
        WITH_X  2
        WITH_X  3
        WITH_X  4
        WITH_X  5
        WITH_X  6

// a op c for a small integral constant c, which fi* converts exactly; a
// divisor is never 0.
.Ladd_small:
        fiadds  INSTR_SMALL_INT(%r8)
        NEXT2
.Lsubtract_small:
        fisubs  INSTR_SMALL_INT(%r8)
        NEXT2
.Lmultiply_small:
        fimuls  INSTR_SMALL_INT(%r8)
        NEXT2
.Ldivide_small:
        fidivs  INSTR_SMALL_INT(%r8)
        NEXT2

// a ^ c for the constant c of the push: the steps of .Lpower with what c
// decides already known. c is finite and normal, so c == 0 is false.
// negative holds the steps for a < 0 or not a number, which end in a jump
// to 3 (the steps of a > 0 on st0), 4 (-that), or the end of the handler.
        .macro  POWER_BY_CONSTANT name, negative
.Lpower_\name:
        fldz
        fucomip %st(1), %st             // a == 0
        jp      1f
        jne     1f
        fstp    %st(0)
        fldz
        NEXT2
1:      fldz
        fcomip  %st(1), %st             // a > 0
        jp      2f
        jb      3f
2:      \negative
3:      LN
        EXPONENT_TIMES
        EXP
        NEXT2
4:      LN
        EXPONENT_TIMES
        EXP
        fchs
        NEXT2
        .endm

        .macro  POWER_VARIANTS suffix
        POWER_BY_CONSTANT fraction\suffix, "jmp .Lerror11_next"
        POWER_BY_CONSTANT one\suffix, "NEXT2"
        POWER_BY_CONSTANT minus_one\suffix, "fld1; fdivp %st, %st(1); NEXT2"
        POWER_BY_CONSTANT even\suffix, "fabs; jmp 3f"
        POWER_BY_CONSTANT odd\suffix, "fabs; jmp 4f"
        .endm

        .macro  EXPONENT_TIMES
        fldt    INSTR_VALUE(%r8)
        fmulp   %st, %st(1)
        .endm
        POWER_VARIANTS _m80

        .purgem EXPONENT_TIMES
        .macro  EXPONENT_TIMES
        fimuls  INSTR_SMALL_INT(%r8)
        .endm
        POWER_VARIANTS _small

// ---- binary operators: st1 = a, st0 = b ----
.Ladd:
        faddp   %st, %st(1)
        decl    %r10d
        NEXT

.Lsubtract:
        fsubrp  %st, %st(1)             // a - b
        decl    %r10d
        NEXT

.Lmultiply:
        fmulp   %st, %st(1)
        decl    %r10d
        NEXT

.Ldivide:
        fdivrp  %st, %st(1)             // a / b; b == 0 raises a fault
        decl    %r10d
        NEXT

.Lpower:
        fldz
        fucomip %st(2), %st             // a == 0
        jp      1f
        jne     1f
        fldz
        fucomip %st(1), %st             // b == 0
        jp      2f
        je      .Lerror11
2:      fstp    %st(0)
        fstp    %st(0)
        fldz
        decl    %r10d
        NEXT
1:      fldz
        fucomip %st(1), %st             // b == 0
        jp      3f
        jne     3f
        fstp    %st(0)
        fstp    %st(0)
        fld1
        decl    %r10d
        NEXT
3:      fldz
        fcomip  %st(2), %st             // a > 0
        jp      4f
        jb      .Lpower_positive
// a < 0 (or not a number). A constant exponent pushed just before is
// classified from its bits: integral when its trailing zero bits reach the
// binary point, even when they pass it. That is what frac(b) and frac(b / 2)
// decide, without their rounding.
4:      cmpq    %rdi, %r8
        jbe     7f
        cmpl    $1000, INSTR_OP-INSTR_SIZE(%r8)
        jne     7f
        movzwl  INSTR_VALUE-INSTR_SIZE+8(%r8), %eax
        andl    $0x7fff, %eax
        jz      7f                      // denormal
        cmpl    $0x7fff, %eax
        je      7f                      // infinite or not a number
        bsfq    INSTR_VALUE-INSTR_SIZE(%r8), %r11
        jz      7f
        leal    -16383(%rax,%r11), %r11d // trailing zeros + exponent
        cmpl    $63, %r11d
        jl      .Lerror11
        jmp     8f
7:      fld     %st(0)
        call    .Lfrac
        fldz
        fucomip %st(1), %st             // frac(b) != 0
        fstp    %st(0)
        jp      .Lerror11
        jne     .Lerror11
        movl    $-1, %r11d              // evenness still to be found
8:      fld1
        fucomip %st(1), %st             // b == 1
        jp      5f
        jne     5f
        fstp    %st(0)
        decl    %r10d
        NEXT
5:      fld1
        fchs
        fucomip %st(1), %st             // b == -1
        jp      6f
        jne     6f
        fstp    %st(0)
        fld1
        fdivp   %st, %st(1)             // 1 / a
        decl    %r10d
        NEXT
6:      cmpl    $64, %r11d
        jge     .Lpower_even
        testl   %r11d, %r11d
        jns     .Lpower_odd
        fld     %st(0)
        fdivs   .Ltwo(%rip)
        call    .Lfrac
        fldz
        fucomip %st(1), %st             // frac(b / 2) == 0
        fstp    %st(0)
        jp      .Lpower_odd
        jne     .Lpower_odd
.Lpower_even:
        fxch    %st(1)
        fabs
        LN
        fmulp   %st, %st(1)
        EXP
        decl    %r10d
        NEXT
.Lpower_odd:
        fxch    %st(1)
        fabs
        LN
        fmulp   %st, %st(1)
        EXP
        fchs
        decl    %r10d
        NEXT
.Lpower_positive:
        fxch    %st(1)
        LN
        fmulp   %st, %st(1)
        EXP
        decl    %r10d
        NEXT

// ---- functions on st0 ----
        .macro  REDUCIBLE_OR label      // |x| < 2^63, else jump
        fld     %st(0)
        fabs
        flds    .Ltwo63(%rip)
        fcomip  %st(1), %st
        fstp    %st(0)
        jbe     \label
        .endm

// The functions with handlers of their own, instantiated twice: as they are,
// and run together with a push of X before them at the start of a program.
        .macro  FUNCTIONS prefix, before, next, e10, e10x
.L\prefix\()sin:
        \before
        REDUCIBLE_OR 1f
        fsin
        \next
1:      fstp    %st(0)
        fldz
        \next

.L\prefix\()cos:
        \before
        REDUCIBLE_OR 1f
        fcos
        \next
1:      fstp    %st(0)
        fldz
        \next

// After fsincos st0 = cos x, st1 = sin x. Beyond reduction both are 0.
.L\prefix\()tan:
        \before
        REDUCIBLE_OR \e10
        fsincos
        fldz
        fucomip %st(1), %st             // c == 0
        jp      1f
        je      \e10x
1:      fdivrp  %st, %st(1)             // s / c
        \next

.L\prefix\()csc:
        \before
        REDUCIBLE_OR \e10
        fsincos
        fstp    %st(0)
        fldz
        fucomip %st(1), %st             // s == 0
        jp      1f
        je      \e10
1:      fld1
        fdivp   %st, %st(1)             // 1 / s
        \next

.L\prefix\()sec:
        \before
        REDUCIBLE_OR \e10
        fsincos
        fstp    %st(1)
        fldz
        fucomip %st(1), %st             // c == 0
        jp      1f
        je      \e10
1:      fld1
        fdivp   %st, %st(1)             // 1 / c
        \next

.L\prefix\()cot:
        \before
        REDUCIBLE_OR \e10
        fsincos
        fldz
        fucomip %st(2), %st             // s == 0
        jp      1f
        je      \e10x
1:      fdivp   %st, %st(1)             // c / s
        \next

.L\prefix\()exp_f:
        \before
        EXP
        \next

.L\prefix\()trunc_f:
        \before
        call    .Ltrunc
        \next

.L\prefix\()sqrt:
        \before
        fsqrt                           // x < 0 raises invalid
        \next

.L\prefix\()square:
        \before
        fmul    %st(0), %st
        \next

.L\prefix\()abs:
        \before
        fabs
        \next

.L\prefix\()ln_f:
        \before
        LN                              // x < 0 raises invalid, 0 division by zero
        \next

.L\prefix\()log:
        \before
        LN
        movq    CONTEXT_LN10(%rcx), %rax
        fldt    (%rax)
        fdivrp  %st, %st(1)
        \next

.L\prefix\()arctan:
        \before
        fld1
        fpatan
        \next
        .endm

        FUNCTIONS , "", NEXT, .Lerror10, .Lerror10_extra
        FUNCTIONS x_then_, "fld %st(0); incl %r10d", NEXT2, .Lerror10_next, .Lerror10_extra_next

// Any other function: spill the stack, call the C++ routine body on the top
// value, reload.
.Lcold:
        pushq   %rdi
        pushq   %rsi
        pushq   %rdx
        pushq   %rcx
        pushq   %r8
        pushq   %r9
        pushq   %r10
        pushq   %rbp
        movq    %rsp, %rbp
        subq    $128, %rsp              // 8 slots of 16 bytes
        andq    $-16, %rsp
        leal    1(%r10), %ecx           // with X
        movq    %rsp, %rdx
1:      fstpt   (%rdx)
        addq    $16, %rdx
        decl    %ecx
        jnz     1b
        movl    INSTR_OP(%r8), %edi
        movq    %rsp, %rsi
        call    CurvexX87Function@PLT
        movl    8(%rbp), %ecx           // the saved depth
        incl    %ecx
        movl    %ecx, %edx
        shll    $4, %edx
        addq    %rsp, %rdx
3:      subq    $16, %rdx
        fldt    (%rdx)
        decl    %ecx
        jnz     3b
        movq    %rbp, %rsp
        popq    %rbp
        popq    %r10
        popq    %r9
        popq    %r8
        popq    %rcx
        popq    %rdx
        popq    %rsi
        popq    %rdi
        testl   %eax, %eax
        jnz     4f
        NEXT
4:      movl    %eax, %eax
        jmp     .Lerror

// ---- helpers: local calls that work on st0 ----

// st0 = x -> trunc(x) toward zero for any magnitude, sign of zero kept;
// 2 extra.
.Ltrunc:
        fld     %st(0)
        fabs
        flds    .Ltwo63(%rip)
        fcomip  %st(1), %st             // |x| < 2^63
        jbe     4f
        fld     %st(0)
        frndint
        fcomi   %st(1), %st             // r > |x|
        fstp    %st(1)
        jbe     1f
        fld1
        fsubrp  %st, %st(1)
1:      fldz
        fcomi   %st(2), %st             // x < 0
        ja      2f
        fucomip %st(2), %st             // x == 0 keeps its sign
        jp      3f
        je      4f
3:      fstp    %st(1)
        ret
2:      fstp    %st(0)
        fchs
        fstp    %st(1)
        ret
4:      fstp    %st(0)
        ret

// st0 = x -> x - trunc(x); 3 extra.
.Lfrac:
        fld     %st(0)
        call    .Ltrunc
        fsubrp  %st, %st(1)
        ret

        .cfi_endproc
        .size   CurvexRunOnX87, .-CurvexRunOnX87

        .section .rodata
        .p2align 2
.Ltwo63:
        .long   0x5f000000              // 2^63 as a float
.Ltwo:
        .long   0x40000000              // 2.0f
.Linfinity:
        .long   0x7f800000

        .section .data.rel.ro.local,"aw"
        .p2align 3
.Lhandlers:
        .quad   .Lbail, .Lbail, .Lbail                          // 0 unprepared, 1, 2
        .quad   .Ladd, .Lsubtract, .Lmultiply, .Ldivide, .Lpower // 3..7
        .quad   .Lcold, .Lcold, .Lcold, .Lcold, .Lcold, .Lcold  // 8..13 inverse hyperbolic
        .quad   .Lcold, .Lcold, .Larctan, .Lcold, .Lcold, .Lcold // 14..19 inverse trigonometric
        .quad   .Lcold, .Lcold, .Lcold, .Lcold, .Lcold, .Lcold  // 20..25 hyperbolic
        .quad   .Lsin, .Lcos, .Ltan, .Lcsc, .Lsec, .Lcot        // 26..31
        .quad   .Lexp_f, .Lcold, .Ltrunc_f, .Lsqrt, .Lsquare    // 32..36 EXP GRINT INT SQRT SQUARE
        .quad   .Ltrunc_f, .Lcold, .Lcold, .Labs, .Lln_f, .Llog // 37..42 TRUNC ROUND FRAC ABS LN LOG
        .quad   .Lcold                                          // 43 FACT
        .quad   .Lpush_const, .Lbail, .Lpush_var2, .Lpush_small_int // 44..47
        .quad   .Lpush_x0, .Lpush_x1, .Lpush_x2, .Lpush_x3      // 48..51 X below 0..3 values
        .quad   .Lpush_x4, .Lpush_x5, .Lpush_x6, .Lfinite_x     // 52..55
        .quad   .Lbail, .Ladd_x1, .Ladd_x2, .Ladd_x3, .Ladd_x4, .Ladd_x5, .Ladd_x6, .Lbail // add X
        .quad   .Lbail, .Lsubtract_x1, .Lsubtract_x2, .Lsubtract_x3, .Lsubtract_x4, .Lsubtract_x5, .Lsubtract_x6, .Lbail // subtract X
        .quad   .Lbail, .Lmultiply_x1, .Lmultiply_x2, .Lmultiply_x3, .Lmultiply_x4, .Lmultiply_x5, .Lmultiply_x6, .Lbail // multiply X
        .quad   .Lbail, .Ldivide_x1, .Ldivide_x2, .Ldivide_x3, .Ldivide_x4, .Ldivide_x5, .Ldivide_x6, .Lbail // divide X
        .quad   .Ladd_small, .Lsubtract_small, .Lmultiply_small, .Ldivide_small // 88..91
        .quad   .Lpower_fraction_m80, .Lpower_one_m80, .Lpower_minus_one_m80, .Lpower_even_m80, .Lpower_odd_m80
        .quad   .Lpower_fraction_small, .Lpower_one_small, .Lpower_minus_one_small, .Lpower_even_small
        .quad   .Lpower_odd_small                                // 92..101
        .rept   128 - 102
        .quad   .Lbail
        .endr
        // 128 + function code - 8: X pushed, then the function
        .quad   .Lbail, .Lbail, .Lbail, .Lbail, .Lbail, .Lbail, .Lbail, .Lbail // 8..15
        .quad   .Lx_then_arctan, .Lbail, .Lbail, .Lbail, .Lbail, .Lbail, .Lbail, .Lbail // 16..23
        .quad   .Lbail, .Lbail, .Lx_then_sin, .Lx_then_cos, .Lx_then_tan, .Lx_then_csc // 24..29
        .quad   .Lx_then_sec, .Lx_then_cot, .Lx_then_exp_f, .Lbail, .Lx_then_trunc_f // 30..34
        .quad   .Lx_then_sqrt, .Lx_then_square, .Lx_then_trunc_f, .Lbail, .Lbail // 35..39
        .quad   .Lx_then_abs, .Lx_then_ln_f, .Lx_then_log, .Lbail   // 40..43
        .rept   256 - 164
        .quad   .Lbail
        .endr

        .section .note.GNU-stack,"",@progbits
