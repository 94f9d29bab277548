"""The result line and the spoken date, worked out with Python's own
calendar, independently of the program's arithmetic."""
import datetime

WEEKDAYS = ["星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"]


def add_months(date, months):
    """`months` later, clamped to the end of a shorter month."""
    index = date.month - 1 + months
    year, month = date.year + index // 12, index % 12 + 1
    next_month = datetime.date(year + month // 12, month % 12 + 1, 1)
    return datetime.date(year, month, min(date.day, (next_month - datetime.timedelta(days=1)).day))


def expected_line(picked, today):
    """Seven days, then nine months; whole weeks, truncated toward zero."""
    due = add_months(picked + datetime.timedelta(days=7), 9)
    days = (today - picked).days
    weeks = abs(days) // 7 * (1 if days >= 0 else -1)
    return f"预产期为： {due.year}-{due.month}-{due.day}       现在是第{weeks}周"


def spoken_date(date):
    return f"{date.year}年{date.month}月{date.day}日 {WEEKDAYS[date.weekday()]}"
